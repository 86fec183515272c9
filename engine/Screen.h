#pragma once
// The size in pixels of what the game draws on: the window, or a canvas of the same size in
// headless runs. The window backend sets it when the window changes.

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    inline static int width_ = 1280;
    inline static int height_ = 720;
};

}  // namespace engine
