#pragma once
// The size in pixels of the canvas the game draws on, in a window (which scales the canvas to fit)
// and headless alike.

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
