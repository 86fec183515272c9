#pragma once
// Collects coloured triangles in target pixels (origin top left) and hands them to SDL in large
// batches; blend changes, clip changes and textured copies flush what is pending so that drawing
// order is kept. Its buffers are reused, so steady drawing allocates nothing. It keeps the box of
// the pixels it was asked to touch, and where it wrote (TileMarks).

#include <SDL.h>

#include <limits>
#include <vector>

#include "engine/Mathf.h"
#include "engine/Rect.h"
#include "engine/sdl/TileMarks.h"

namespace engine::sdl {

enum class Blend { Alpha, Add };

// Whole target pixels from x0, y0 up to (not including) x1, y1; empty when x0 >= x1 or y0 >= y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

SDL_Color ToSdlColor(const Color& colour);

// A small picture the painter blends itself (Painter::Stamp): its pixels, in the target's format
// with straight alpha, and for each row the columns between its first and last pixel that are not
// fully transparent, so that the empty rim of a round dot or glow costs nothing.
class StampPicture {
public:
    // Takes the surface.
    explicit StampPicture(SDL_Surface* pixels);
    ~StampPicture();
    StampPicture(const StampPicture&) = delete;
    StampPicture& operator=(const StampPicture&) = delete;

    const SDL_Surface& pixels() const { return *pixels_; }
    int width() const { return pixels_->w; }
    int height() const { return pixels_->h; }
    // The row's shown columns, from (included) to (excluded); from >= to when it shows nothing.
    int RowFrom(int y) const { return rows_[static_cast<std::size_t>(y)].from; }
    int RowTo(int y) const { return rows_[static_cast<std::size_t>(y)].to; }

private:
    struct Row {
        int from, to;
    };
    SDL_Surface* pixels_;
    std::vector<Row> rows_;
};

class Painter {
public:
    // pixels: the renderer's target surface, when the painter may also write to it directly.
    explicit Painter(SDL_Renderer* renderer, SDL_Surface* pixels = nullptr);

    SDL_Renderer* renderer() const { return renderer_; }
    // The target's pixels, brought up to date with everything drawn so far; null when the
    // painter has no direct access.
    SDL_Surface* SyncedPixels();

    // Makes room for count more vertices and returns the index the first of them will get.
    int Reserve(int count);
    int Vertex(Vector2 pixel, const Color& colour);
    void Triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

    void SetBlend(Blend blend);
    // Drawing outside the rectangle (target pixels, top-left origin) is dropped; null clears it.
    void SetClip(const Rect* clip);
    // For drawing that would touch the rectangle (target pixels): counts it as touched and says
    // whether the clip (or measuring) leaves nothing of it to draw, so that it can be skipped.
    bool SkipsAll(float left, float top, float right, float bottom);
    // A texture, tinted, with its centre at dest's centre, turned clockwise by angle degrees.
    void DrawTexture(SDL_Texture* texture, const SDL_FRect& dest, double angle, SDL_RendererFlip flip,
                     const Color& tint);
    // Part of a texture copied without blending (opaque pictures), tinted.
    void CopyOpaque(SDL_Texture* texture, const SDL_Rect& part, const SDL_FRect& dest, const Color& tint);
    // Blends a small picture onto the target's pixels with its top left at that pixel, its colour
    // multiplied by tint: far cheaper than a texture copy for a few pixels. Needs direct access
    // and alpha blending.
    bool CanStamp() const { return pixels_ && blend_ == Blend::Alpha; }
    void Stamp(const StampPicture& picture, int left, int top, const Color& tint);
    // Fills the rectangle (or the whole target) with the colour, ignoring blending.
    void Fill(const Rect* area, const Color& colour);
    // Blends an upright rectangle (target pixels, top-left origin) with the colour: far cheaper
    // than two triangles for the software renderer.
    void FillRect(const Rect& area, const Color& colour);
    void Flush();

    // The box of what was drawn since the last call.
    PixelBox TakeTouched();
    // While measuring nothing reaches the target, but the touched box still grows.
    void SetMeasuring(bool measuring);

    // Draw calls handed to SDL (triangle batches, copies, fills) since the counter was last read.
    long TakeDrawCalls();

    // With direct access: the tiles of the target written to, marked with the period they were
    // written in (a picture laid down on the target starts a period, and what was written since
    // is all that differs from it). Whoever writes to SyncedPixels itself says where.
    TileMarks& written() { return written_; }
    void MarkWritten(const SDL_Rect& area);

private:
    static constexpr int kBatchVertices = 16384;

    void Touch(float left, float top, float right, float bottom);
    // Marks what drawing into that box (target pixels) can reach within the clip.
    void Written(float left, float top, float right, float bottom);

    SDL_Renderer* renderer_;
    SDL_Surface* pixels_;
    // SDL holds drawing it has not done yet: direct writes must wait for it.
    bool queued_ = false;
    SDL_Rect clip_{};
    bool clipped_ = false;
    bool measuring_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Blend blend_ = Blend::Alpha;
    // What was touched since TakeTouched, in target pixels; empty while left > right.
    float touchedLeft_ = std::numeric_limits<float>::max(), touchedTop_ = std::numeric_limits<float>::max();
    float touchedRight_ = std::numeric_limits<float>::lowest(),
          touchedBottom_ = std::numeric_limits<float>::lowest();
    long drawCalls_ = 0;
    TileMarks written_;
};

}  // namespace engine::sdl
