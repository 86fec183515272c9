#pragma once
// Draws a world on one render target: every renderer through a camera, back to front, and the UI
// (images and texts in canvas pixels) over everything. One per target, since textures belong to
// the renderer that made them.

#include <SDL.h>

#include <vector>

#include "engine/sdl/ArtBaker.h"
#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtDraw.h"
#include "engine/sdl/CameraView.h"
#include "engine/sdl/Letterbox.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/PictureTextures.h"
#include "engine/sdl/RenderList.h"
#include "engine/sdl/TextPainter.h"

namespace engine {
class Camera;
class GameObject;
class World;
}  // namespace engine

namespace engine::sdl {

class Fonts;

class SceneDrawer {
public:
    SceneDrawer(SDL_Renderer* renderer, Fonts& fonts);

    // Clears the camera's part of the target with its background colour (unless that colour is
    // fully transparent: an overlay camera) and draws the list through it.
    void DrawCamera(const Camera& camera, const RenderList& list, const Letterbox& box);
    void DrawUI(const World& world, const Letterbox& box);
    // Hands out what is pending and lets go of texts unshown for a while.
    void EndFrame();

    Painter& painter() { return painter_; }
    TextPainter& text() { return text_; }
    ArtBaker& baker() { return baker_; }

private:
    void Draw(DrawContext& context, const DrawItem& item, const CameraView& view);
    void DrawUIObject(DrawContext& context, const GameObject& object, const Letterbox& box);

    Painter painter_;
    TextPainter text_;
    ArtCanvas canvas_;
    ArtBaker baker_;
    PictureTextures pictures_;
    std::vector<const GameObject*> walk_;
};

}  // namespace engine::sdl
