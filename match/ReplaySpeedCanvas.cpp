/*
 * Shows a speed in a centred label and hides it again after a delay. Build creates the label
 * inactive; each SpeedChanged rewrites the text, activates the label and restarts the hide
 * routine.
 */
#include "match/ReplaySpeedCanvas.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"

std::string ReplaySpeedCanvas::SpeedText(float speed) {
    char text[16];
    // %g drops trailing zeros, so 10 prints as "10X" and not "10.000000X".
    std::snprintf(text, sizeof text, "%gX", static_cast<double>(speed));
    return text;
}

void ReplaySpeedCanvas::SpeedChanged(float speed) {
    if (engine::Text* label = SpeedTxtDisplay.get()) {
        label->text = SpeedText(speed);
        label->gameObject()->SetActive(true);
    }
    // The earlier countdown is stopped first; left running, it would hide the label too soon after
    // a second quick change.
    StopRoutine(hide_);
    hide_ = StartRoutine(HideLater());
}

engine::Routine ReplaySpeedCanvas::HideLater() {
    // The replay's time scale can be 0, at which a wait in scaled time would not end.
    co_await engine::WaitRealSeconds(ShowTime);
    if (engine::Text* label = SpeedTxtDisplay.get()) label->gameObject()->SetActive(false);
}

ReplaySpeedCanvas* ReplaySpeedCanvas::Build() {
    engine::GameObject* canvas = engine::CreateGameObject("ReplaySpeedCanvas");
    auto* speed = canvas->AddComponent<ReplaySpeedCanvas>();
    engine::GameObject* object = engine::CreateGameObject("SpeedTxtDisplay", &canvas->transform());
    object->transform().SetPosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0});
    object->AddComponent<engine::UIRect>()->size = {300, 80};
    auto* label = object->AddComponent<engine::Text>();
    label->fontSize = 60;
    label->alignment = engine::TextAnchor::MiddleCenter;
    object->SetActive(false);
    speed->SpeedTxtDisplay = label;
    return speed;
}
