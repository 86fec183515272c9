#pragma once
// The developer's pad test scene: a display of every named joystick's left stick, the triggers,
// the stick mapped onto a circle and its snapped free-movement direction, the first axes on the
// debug line. Left Shift + C opens it from the menus when the developer keys are on
// (BEAMFIELD_DEV_KEYS=1); Escape goes back.

#include <string>

struct PadTestScene {
    PadTestScene() = delete;

    static inline const std::string Name = "TestGamePads";
    static constexpr const char* AxesDisplay = "PadAxesDisplay";

    // The scene and the display's template.
    static void Register();
    // Left Shift + C in the current scene, when the developer keys are on.
    static void AddShortcut();
};
