#pragma once
// Draws a world on one render target: every renderer through a camera, back to front, and the UI
// (images and texts in canvas pixels) over everything. One per target, since textures belong to
// the renderer that made them.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/sdl/ArtBaker.h"
#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtDraw.h"
#include "engine/sdl/CameraView.h"
#include "engine/sdl/FloorPicture.h"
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
    // pixels: the surface the renderer draws into.
    SceneDrawer(SDL_Renderer* renderer, SDL_Surface* pixels, Fonts& fonts);

    // Clears the target to black but where one of the cameras will lay its background over it:
    // there, the last frame's pixels may stay (a kept floor picture needs copying back only where
    // something was drawn over it).
    void ClearAround(const std::vector<const Camera*>& cameras, const Letterbox& box);
    // Clears the camera's part of the target with its background colour (unless that colour is
    // fully transparent: an overlay camera) and draws the list through it. Under an opaque camera
    // whose part is whole pixels, the floor layers are kept as a picture (FloorPicture.h).
    void DrawCamera(const Camera& camera, const RenderList& list, const Letterbox& box);
    // The UI graphics under the list's UI roots.
    void DrawUI(const RenderList& list, const Letterbox& box);
    // Hands out what is pending and lets go of texts unshown for a while.
    void EndFrame();

    Painter& painter() { return painter_; }
    TextPainter& text() { return text_; }
    // Off: every item is drawn every frame (tests compare the two).
    void SetKeepFloors(bool keep) { keepFloors_ = keep; }
    // The camera's floor picture, made on first use.
    FloorPicture& FloorOf(const Camera& camera);
    ArtBaker& baker() { return baker_; }

private:
    struct CameraFloor {
        const Camera* camera;
        std::unique_ptr<FloorPicture> floor;
        bool used;
    };

    // One object's graphics, inside clip (window pixels).
    void DrawUIObject(DrawContext& context, const GameObject& object, const Letterbox& box, const Rect& clip);

    // An object waiting to be drawn and the window part its scroll views leave it.
    struct UIWalkStep {
        const GameObject* object;
        Rect clip;
    };
    // The camera's screen effect over what it drew (ApplyPostProcess.h).
    void ApplyScreenEffect(const Camera& camera, const CameraView& view);

    Painter painter_;
    TextPainter text_;
    ArtCanvas canvas_;
    ArtBaker baker_;
    PictureTextures pictures_;
    std::vector<UIWalkStep> walk_;
    std::vector<CameraFloor> floors_;
    bool keepFloors_ = true;
    std::vector<std::uint32_t> splitScratch_;
};

}  // namespace engine::sdl
