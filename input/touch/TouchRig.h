#pragma once
// Puts the touch controls into a scene: the interface camera, the screen-size ratio, the tap
// canvas, the invisible stick and the on-screen d-pad (shown only under the Pokemon scheme); and
// the templates of the drawn stick and of a tap mark.

#include "engine/GameObject.h"

struct TouchRig {
    TouchRig() = delete;

    // The stick and tap-mark templates; again changes nothing.
    static void Register();
    // The scene's touch controls, under one root.
    static engine::GameObject& Build();

    // The d-pad's centre and size in canvas pixels, at the lower left of the screen.
    static constexpr float DpadX = 170, DpadY = 170, DpadSize = 220;
};
