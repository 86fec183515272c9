/*
 * Rebuilds a frame's drawing lists from the world's active objects. Gather empties the four lists,
 * passes each active and enabled component to Add, then sorts. Add uses the component's draw role
 * to put it among the items or in one of the two camera lists, or to note the root of its tree for
 * the UI. The lists hold plain pointers into the world, so they are good only while those objects
 * live.
 */
#include "engine/sdl/RenderList.h"

#include <algorithm>
#include <climits>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/RendererEffects.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/sdl/DrawRoles.h"
#include "engine/sdl/SortingLayers.h"

namespace engine::sdl {

namespace {

// Lights brighten what lies on the floor layers: after everything on "Default", before "ontop".
constexpr int kLightOrder = INT_MIN;

// Creation order settles equal depths, which std::sort alone would leave in no fixed order.
bool DrawsBefore(const Camera* a, const Camera* b) {
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->gameObject()->creationOrder() < b->gameObject()->creationOrder();
}

}  // namespace

void RenderList::Add(const Component& component, int index, std::uint64_t objectOrder) {
    // The object's order sits above the low eight bits, which hold the component's index: object
    // 3, component 2 gives 3 * 256 + 2 = 770, before object 4, which starts at 1024.
    const std::uint64_t sequence = (objectOrder << 8) | static_cast<std::uint64_t>(index & 0xff);
    const DrawRole role = DrawRoleOf(component);
    switch (role.what) {
        case DrawRole::What::Renderer: {
            const auto& renderer = static_cast<const Renderer&>(component);
            items_.push_back(
                {SortingLayerRank(renderer.sortingLayerName), renderer.sortingOrder, sequence, role.kind, &renderer});
            break;
        }
        case DrawRole::What::Light:
            if (static_cast<const Light&>(component).type != LightType::Directional)
                items_.push_back({SortingLayerRank("ontop"), kLightOrder, sequence, DrawKind::Light, &component});
            break;
        case DrawRole::What::Camera: {
            const auto& camera = static_cast<const Camera&>(component);
            (camera.targetTexture ? textureCameras_ : screenCameras_).push_back(&camera);
            break;
        }
        case DrawRole::What::UIText:
        case DrawRole::What::UIImage:
        case DrawRole::What::UIGraphic: {
            const Transform* root = &component.transform();
            while (root->parent()) root = root->parent();
            // Catches only repeats in a row, which keeps the list short; Gather removes the rest.
            if (uiRoots_.empty() || uiRoots_.back() != root->gameObject()) uiRoots_.push_back(root->gameObject());
            break;
        }
        default:
            break;
    }
}

void RenderList::Gather(const World& world) {
    items_.clear();
    screenCameras_.clear();
    textureCameras_.clear();
    uiRoots_.clear();
    for (const auto& object : world.objects()) {
        if (!object->activeInHierarchy()) continue;
        const auto& components = object->components();
        for (std::size_t i = 0; i < components.size(); ++i)
            if (components[i]->isActiveAndEnabled())
                Add(*components[i], static_cast<int>(i), object->creationOrder());
    }
    // Comparing the sequence last keeps items that tie on layer and order in the same places from
    // frame to frame.
    std::sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    });
    std::sort(screenCameras_.begin(), screenCameras_.end(), DrawsBefore);
    std::sort(textureCameras_.begin(), textureCameras_.end(), DrawsBefore);
    std::sort(uiRoots_.begin(), uiRoots_.end(),
              [](const GameObject* a, const GameObject* b) { return a->creationOrder() < b->creationOrder(); });
    // std::unique drops only neighbouring repeats, so the sort has to come first.
    uiRoots_.erase(std::unique(uiRoots_.begin(), uiRoots_.end()), uiRoots_.end());
}

}  // namespace engine::sdl
