#pragma once
// Blinking: a sprite that flashes for single frames, faster and faster (or slower) over
// TotalTime; and a text that shows for OnInterval and hides for OffInterval seconds of real time,
// so it keeps its rhythm while the game is paused or slowed.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/UIElements.h"

class Flash : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // only the drawing reads whether the sprite shows

    engine::Handle<engine::SpriteRenderer> Spren;
    float TotalTime = 1;
    float StartInterval = 0.5f;
    float EndInterval = 0.1f;
    float elapsedTime = 0;
    float flashinterval = 0;
    float timeSinceFlashed = 0;
    bool onlastframe = false;

    void FlashNow();
    void DontFlashNow();
    // One frame of blinking.
    void Flasher();

protected:
    void Update() override { Flasher(); }
};

class EnableOnOff : public engine::Component {
public:
    static constexpr bool kVisualOnly = true;  // only the drawing reads the text's alpha

    engine::Handle<engine::Text> Txt;
    float OnInterval = 1;
    float OffInterval = 0.4f;
    float nowtime = 0;

protected:
    void Update() override;
};
