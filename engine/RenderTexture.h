#pragma once
// An offscreen picture a camera can draw into instead of the screen (screenshots, map previews).
// The render backend fills the pixels; rows run bottom to top.

#include <vector>

#include "engine/Mathf.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height)
        : width_(width > 0 ? width : 1),
          height_(height > 0 ? height : 1),
          pixels_(static_cast<std::size_t>(width_) * height_) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::vector<Color32>& pixels() { return pixels_; }
    const std::vector<Color32>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
};

}  // namespace engine
