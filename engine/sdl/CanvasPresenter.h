#pragma once
// The one copy a window makes of a frame: the canvas's picture shown in a renderer's output, scaled
// to the largest box of its shape that fits, with black bars around it. A box that is a whole
// multiple of the canvas (2560 x 1440 or 3840 x 2160 for 1280 x 720) shows each canvas pixel as a
// square of output pixels; any other box is smoothed. A graphics card scales on the card. A software
// renderer's scaling would cost several frames' drawing at 3840 x 2160, so there a whole multiple
// is written here instead, each row widened once and then copied, and handed to the renderer at the
// output's own size: the same picture the card shows, at a fraction of the cost.

#include <SDL.h>

#include <memory>

namespace engine::sdl {

class CanvasPresenter {
public:
    // Null (logged) when the renderer cannot make a picture of the canvas's size.
    static std::unique_ptr<CanvasPresenter> Create(SDL_Renderer* presenter, int canvasWidth, int canvasHeight);
    ~CanvasPresenter();
    CanvasPresenter(const CanvasPresenter&) = delete;
    CanvasPresenter& operator=(const CanvasPresenter&) = delete;

    // Draws the canvas (ARGB8888, the canvas's size) into the renderer's output; the caller
    // presents or flushes it.
    void Present(const SDL_Surface& canvas);

    // The box's scale when it is a whole number of at least 2, else 0.
    static int WholeFactor(float scale);
    // Writes each pixel of `from` as a factor x factor square into `to` (both ARGB8888), the
    // canvas's top-left corner at (left, top), which must leave the whole square inside `to`.
    static void ScaleByWholeFactor(const SDL_Surface& from, void* to, int toPitch, int factor, int left, int top);

private:
    CanvasPresenter(SDL_Renderer* presenter, SDL_Texture* frame, bool software)
        : presenter_(presenter), frame_(frame), software_(software) {}
    // The output's size in software, for whole multiples; false (logged) when it cannot be made.
    bool OutputPicture(int width, int height);
    void PresentWholeMultiple(const SDL_Surface& canvas, int factor, int width, int height);

    SDL_Renderer* presenter_;
    SDL_Texture* frame_;
    bool software_;
    SDL_Texture* output_ = nullptr;
    int outputWidth_ = 0, outputHeight_ = 0;
};

}  // namespace engine::sdl
