#include "engine/sdl/SceneDrawer.h"

#include "engine/Camera.h"
#include "engine/RendererEffects.h"
#include "engine/RendererFigures.h"
#include "engine/RendererLines.h"
#include "engine/Time.h"
#include "engine/sdl/RendererDraw.h"

namespace engine::sdl {

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, Fonts& fonts)
    : painter_(renderer), text_(painter_, fonts), canvas_(painter_, &text_), baker_(renderer), pictures_(renderer) {}

void SceneDrawer::DrawCamera(const Camera& camera, const RenderList& list, const Letterbox& box) {
    const CameraView view = CameraView::Of(camera, box);
    if (view.pixelsPerUnit <= 0 || view.pixelRect.width <= 0 || view.pixelRect.height <= 0) return;
    painter_.SetClip(&view.pixelRect);
    if (camera.backgroundColor.a > 0) painter_.Fill(&view.pixelRect, WithAlpha(camera.backgroundColor, 1));
    DrawContext context{canvas_, baker_, text_, Time::time()};
    for (const DrawItem& item : list.items()) Draw(context, item, view);
    painter_.SetClip(nullptr);
}

void SceneDrawer::Draw(DrawContext& context, const DrawItem& item, const CameraView& view) {
    const Component& c = *item.component;
    switch (item.kind) {
        case DrawKind::Sprite:
            DrawSprite(context, static_cast<const SpriteRenderer&>(c), view);
            break;
        case DrawKind::Mesh:
            DrawMesh(context, static_cast<const MeshRenderer&>(c), view);
            break;
        case DrawKind::Line:
            DrawLine(context, static_cast<const LineRenderer&>(c), view);
            break;
        case DrawKind::Trail:
            DrawTrail(context, static_cast<const TrailRenderer&>(c), view);
            break;
        case DrawKind::Particles:
            DrawParticles(context, static_cast<const ParticleSystem&>(c), view);
            break;
        case DrawKind::TextMesh:
            DrawTextMesh(context, static_cast<const TextMesh&>(c), view);
            break;
        case DrawKind::Skeleton:
            DrawSkeleton(context, static_cast<const SkeletonFigure&>(c), view);
            break;
        case DrawKind::Light:
            DrawLight(context, static_cast<const Light&>(c), view);
            break;
    }
}

void SceneDrawer::EndFrame() {
    painter_.Flush();
    text_.EndFrame();
    baker_.EndFrame();
}

}  // namespace engine::sdl
