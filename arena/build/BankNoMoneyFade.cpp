/*
 * Runs each refusal flash as its own routine, writing a colour to the mesh every frame.
 */
#include "arena/build/BankNoMoneyFade.h"

#include "core/Constants.h"
#include "core/References.h"
#include "core/services/PlayerColours.h"
#include "engine/Mathf.h"
#include "engine/Time.h"

void BankNoMoneyFade::NotEnoughMoney() {
    StartRoutine(NoMoneyGlow());
}

engine::Routine BankNoMoneyFade::NoMoneyGlow() {
    const playerColours* colours = Refs::Ref ? Refs::Ref->_playerColours.get() : nullptr;
    const engine::Color full = colours ? colours->NotEnoughMoney : engine::Color::black();
    const float fade = Constants::NotEnoughMoneyFadeTime;
    for (float t = 0; t < fade; t += engine::Time::deltaTime()) {
        // With a fade of 0.4 s the blend is 0.5 at 0.1 s, 1 at 0.2 s and 0.5 again at 0.3 s.
        SetGlow(engine::Color::Lerp(engine::Color::black(), full, engine::Mathf::PingPong(2 * t / fade, 1)));
        co_await engine::NextFrame();
    }
    // The loop's last colour can still be above black, so the end is set outright.
    SetGlow(engine::Color::black());
}

void BankNoMoneyFade::SetGlow(const engine::Color& colour) {
    if (engine::MeshRenderer* mesh = Mren.get()) mesh->material.SetColor(ColourProperty, colour);
}
