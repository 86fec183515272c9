/*
 * Two blinkers run on frame timers: Flash switches its sprite on and off in game time, and
 * EnableOnOff swaps its text's alpha between 0 and 1 in unscaled time.
 */
#include "arena/art/Blinkers.h"

#include <algorithm>

#include "engine/Time.h"

void Flash::FlashNow() {
    if (engine::SpriteRenderer* sprite = Spren.get()) sprite->SetEnabled(true);
    onlastframe = true;
    timeSinceFlashed = 0;
}

void Flash::DontFlashNow() {
    if (engine::SpriteRenderer* sprite = Spren.get()) sprite->SetEnabled(false);
    onlastframe = false;
}

void Flash::Flasher() {
    const float dt = engine::Time::deltaTime();
    elapsedTime += dt;
    // A TotalTime of zero or less goes straight to EndInterval and avoids the division.
    const float share = TotalTime > 0 ? std::clamp(elapsedTime / TotalTime, 0.0f, 1.0f) : 1.0f;
    // With the default values, halfway through the interval is 0.5 + (0.1 - 0.5) * 0.5 = 0.3
    // seconds.
    flashinterval = StartInterval + (EndInterval - StartInterval) * share;
    timeSinceFlashed += dt;
    // A flash lasts one frame; the frame after it is always dark.
    if (!onlastframe && timeSinceFlashed > flashinterval)
        FlashNow();
    else
        DontFlashNow();
}

void EnableOnOff::Update() {
    engine::Text* text = Txt.get();
    if (!text) return;
    nowtime += engine::Time::unscaledDeltaTime();
    const bool showing = text->color.a > 0.5f;
    if (showing && nowtime > OnInterval) {
        text->color.a = 0;
        // Time past the interval is dropped, not carried into the next phase.
        nowtime = 0;
    } else if (!showing && nowtime > OffInterval) {
        text->color.a = 1;
        nowtime = 0;
    }
}
