#pragma once
// The game draws on a canvas of fixed size (Screen, 1280 x 720 by default); the window shows it as
// the largest box of the same shape that fits, centred, with black bars on the other sides.
// Canvas points have their origin at the bottom left (like the input); window pixels at the top left.

#include "engine/Mathf.h"
#include "engine/Rect.h"

namespace engine::sdl {

struct Letterbox {
    int canvasWidth = 1;
    int canvasHeight = 1;
    // Window pixels per canvas pixel, and where the canvas's top-left corner lands in the window.
    float scale = 1;
    float left = 0;
    float top = 0;

    static Letterbox Fit(int canvasWidth, int canvasHeight, int windowWidth, int windowHeight);

    Vector2 CanvasToWindow(Vector2 canvas) const {
        return {left + canvas.x * scale, top + (static_cast<float>(canvasHeight) - canvas.y) * scale};
    }
    Vector2 WindowToCanvas(Vector2 window) const {
        return {(window.x - left) / scale, static_cast<float>(canvasHeight) - (window.y - top) / scale};
    }
    // A canvas rectangle (bottom-left corner and size) as window pixels (top-left corner and size).
    Rect CanvasRectToWindow(const Rect& canvas) const {
        const Vector2 topLeft = CanvasToWindow({canvas.x, canvas.yMax()});
        return {topLeft.x, topLeft.y, canvas.width * scale, canvas.height * scale};
    }
};

}  // namespace engine::sdl
