#include "engine/sdl/RenderList.h"

#include <algorithm>
#include <climits>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RendererEffects.h"
#include "engine/RendererFigures.h"
#include "engine/RendererLines.h"
#include "engine/World.h"
#include "engine/sdl/SortingLayers.h"

namespace engine::sdl {

namespace {

// Lights brighten what lies on the floor layers: after everything on "Default", before "ontop".
constexpr int kLightOrder = INT_MIN;

DrawKind KindOf(const Renderer& renderer, bool& known) {
    known = true;
    if (dynamic_cast<const SpriteRenderer*>(&renderer)) return DrawKind::Sprite;
    if (dynamic_cast<const MeshRenderer*>(&renderer)) return DrawKind::Mesh;
    if (dynamic_cast<const LineRenderer*>(&renderer)) return DrawKind::Line;
    if (dynamic_cast<const TrailRenderer*>(&renderer)) return DrawKind::Trail;
    if (dynamic_cast<const ParticleSystem*>(&renderer)) return DrawKind::Particles;
    if (dynamic_cast<const TextMesh*>(&renderer)) return DrawKind::TextMesh;
    if (dynamic_cast<const SkeletonFigure*>(&renderer)) return DrawKind::Skeleton;
    known = false;
    return DrawKind::Sprite;
}

bool DrawsBefore(const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->gameObject()->creationOrder() < b->gameObject()->creationOrder();
}

}  // namespace

void RenderList::Add(const Component& component, int index, std::uint64_t objectOrder) {
    const std::uint64_t sequence = (objectOrder << 8) | static_cast<std::uint64_t>(index & 0xff);
    if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
        bool known = false;
        const DrawKind kind = KindOf(*renderer, known);
        if (known)
            items_.push_back({SortingLayerRank(renderer->sortingLayerName), renderer->sortingOrder, sequence,
                              kind, renderer});
    } else if (const auto* light = dynamic_cast<const Light*>(&component)) {
        if (light->type != LightType::Directional)
            items_.push_back({SortingLayerRank("ontop"), kLightOrder, sequence, DrawKind::Light, light});
    } else if (const auto* camera = dynamic_cast<const Camera*>(&component)) {
        (camera->targetTexture ? textureCameras_ : screenCameras_).push_back(camera);
    }
}

void RenderList::Gather(const World& world) {
    items_.clear();
    screenCameras_.clear();
    textureCameras_.clear();
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto& components = object->components();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i]->isActiveAndEnabled())
                Add(*components[i], static_cast<int>(i), object->creationOrder());
    }
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::sort(screenCameras_.begin(), screenCameras_.end(), DrawsBefore);
    std::sort(textureCameras_.begin(), textureCameras_.end(), DrawsBefore);
}

}  // namespace engine::sdl
