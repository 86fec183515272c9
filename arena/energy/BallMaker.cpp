/*
 * Drives the growing ball by a routine that turns elapsed time into a ratio, which SetStuff
 * applies to both the ball's scale and the symbol's glow. Init supplies the colour, period and
 * light before MakeBall is called; Stop ends the routines and hides the result.
 */
#include "arena/energy/BallMaker.h"

#include "arena/energy/PgenArt.h"
#include "arena/energy/StaticEnergyBall.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

void BallMaker::Init(const engine::Color& col, float prodtime, PgenArt* pgeninner) {
    if (staticEnergyBall* ball = Ball.get()) ball->Init(col);
    productionTime = prodtime;
    PgenInnerLight = pgeninner;
}

void BallMaker::MakeBall() {
    StartRoutine(MakeBallCo());
}

void BallMaker::Stop() {
    // Routines end first, so no growth step is left to resize the ball or relight the symbol
    // afterwards.
    StopAllRoutines();
    if (engine::GameObject* parent = BallParent.get()) parent->SetActive(false);
    if (PgenArt* light = PgenInnerLight.get()) light->TurnOff();
}

// A ratio of 0.5 gives a size of 0.05 + 0.35 * 0.5 = 0.225; z keeps its value.
void BallMaker::SetStuff(float ratio) {
    if (engine::GameObject* parent = BallParent.get()) {
        engine::Transform& scaled = parent->transform();
        const float size = engine::Mathf::Lerp(EballMinScale, EballMaxScale, ratio);
        scaled.SetLocalScale({size, size, scaled.localScale().z});
    }
    if (PgenArt* light = PgenInnerLight.get()) light->SetSymbolGlowRatio(ratio);
}

engine::Routine BallMaker::MakeBallCo() {
    if (engine::GameObject* parent = BallParent.get()) parent->SetActive(true);
    if (PgenArt* light = PgenInnerLight.get()) light->SetEnabled(true);
    if (!VisualsShown()) co_return;  // the growth is only drawn
    float t = 0;
    while (t < productionTime) {
        SetStuff(t / productionTime);
        t += engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    // The loop ends past the last ratio it drew, so full size is set explicitly. A production time
    // of zero comes straight here without dividing.
    SetStuff(1);
}
