/*
 * Computes the scale and offsets that centre a canvas in a window without distorting it.
 */
#include "engine/sdl/Letterbox.h"

#include <algorithm>

namespace engine::sdl {

Letterbox Letterbox::Fit(int canvasWidth, int canvasHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    box.canvasWidth = std::max(canvasWidth, 1);
    box.canvasHeight = std::max(canvasHeight, 1);
    const float w = static_cast<float>(std::max(windowWidth, 1));
    const float h = static_cast<float>(std::max(windowHeight, 1));
    // The tighter side decides: 1280 x 720 in 1600 x 1200 takes 1.25, not 1.67, leaving top at
    // 150.
    box.scale = std::min(w / static_cast<float>(box.canvasWidth), h / static_cast<float>(box.canvasHeight));
    box.left = (w - static_cast<float>(box.canvasWidth) * box.scale) / 2;
    box.top = (h - static_cast<float>(box.canvasHeight) * box.scale) / 2;
    return box;
}

}  // namespace engine::sdl
