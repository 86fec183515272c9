#pragma once
// The volume slider of the walkable options room: a row of floor tiles (a MySlider) and a line
// whose end shows the level. The tile stepped on sets the mixer level it stands for, from silence
// on the first tile to full volume on the last, without touching the stored preferences.

#include <string>

#include "engine/AudioSource.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererLines.h"
#include "frontend/world/MySlider.h"

class VolumeControl : public engine::Component {
public:
    engine::Handle<MySlider> Slider;
    engine::Handle<engine::LineRenderer> Lren;  // two points; the line spans the slider's tiles
    engine::Handle<engine::AudioSource> SFX;    // optional, played on every change
    std::string AudioLevelName;                 // the mixer parameter
    float minX = 0, maxX = 0, extent = 0;       // taken from the line when it starts

    void SteppedOn(int index);
    // The mixer level of a position along the slider (0 the first tile, 1 the last).
    static float LevelFor(float along);

    static constexpr float Silent = -80;
    static constexpr float Quietest = -30;

protected:
    void Start() override;
};
