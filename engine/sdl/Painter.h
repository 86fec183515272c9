#pragma once
// Collects coloured triangles in target pixels (origin top left) and hands them to SDL in large
// batches; blend changes, clip changes and textured copies flush what is pending so that drawing
// order is kept. Its buffers are reused, so steady drawing allocates nothing.

#include <SDL.h>

#include <vector>

#include "engine/Mathf.h"
#include "engine/Rect.h"

namespace engine::sdl {

enum class Blend { Alpha, Add };

SDL_Color ToSdlColor(const Color& colour);

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);

    SDL_Renderer* renderer() const { return renderer_; }

    // Makes room for count more vertices and returns the index the first of them will get.
    int Reserve(int count);
    int Vertex(Vector2 pixel, const Color& colour);
    void Triangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }

    void SetBlend(Blend blend);
    // Drawing outside the rectangle (target pixels, top-left origin) is dropped; null clears it.
    void SetClip(const Rect* clip);
    // A texture, tinted, with its centre at dest's centre, turned clockwise by angle degrees.
    void DrawTexture(SDL_Texture* texture, const SDL_FRect& dest, double angle, SDL_RendererFlip flip,
                     const Color& tint);
    // Part of a texture copied without blending (opaque pictures), tinted.
    void CopyOpaque(SDL_Texture* texture, const SDL_Rect& part, const SDL_FRect& dest, const Color& tint);
    // Fills the rectangle (or the whole target) with the colour, ignoring blending.
    void Fill(const Rect* area, const Color& colour);
    // Blends an upright rectangle (target pixels, top-left origin) with the colour: far cheaper
    // than two triangles for the software renderer.
    void FillRect(const Rect& area, const Color& colour);
    void Flush();

    // Draw calls handed to SDL (triangle batches, copies, fills) since the counter was last read.
    long TakeDrawCalls();

private:
    static constexpr int kBatchVertices = 16384;

    SDL_Renderer* renderer_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    Blend blend_ = Blend::Alpha;
    long drawCalls_ = 0;
};

}  // namespace engine::sdl
