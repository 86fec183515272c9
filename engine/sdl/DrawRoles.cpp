/*
 * Sorts components into drawing roles by their dynamic type and remembers the answers. DrawRoleOf
 * looks the type up in a map that lasts until the program ends, and runs FindRole's chain of casts
 * only when the type is not there yet.
 */
#include "engine/sdl/DrawRoles.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/RendererEffects.h"
#include "engine/RendererFigures.h"
#include "engine/RendererLines.h"
#include "engine/UIElements.h"

namespace engine::sdl {

namespace {

DrawRole FindRole(const Component& component) {
    using What = DrawRole::What;
    // Components that are no renderers skip the seven casts inside this branch.
    if (dynamic_cast<const Renderer*>(&component)) {
        if (dynamic_cast<const SpriteRenderer*>(&component)) return {What::Renderer, DrawKind::Sprite};
        if (dynamic_cast<const MeshRenderer*>(&component)) return {What::Renderer, DrawKind::Mesh};
        if (dynamic_cast<const LineRenderer*>(&component)) return {What::Renderer, DrawKind::Line};
        if (dynamic_cast<const TrailRenderer*>(&component)) return {What::Renderer, DrawKind::Trail};
        if (dynamic_cast<const ParticleSystem*>(&component)) return {What::Renderer, DrawKind::Particles};
        if (dynamic_cast<const TextMesh*>(&component)) return {What::Renderer, DrawKind::TextMesh};
        if (dynamic_cast<const SkeletonFigure*>(&component)) return {What::Renderer, DrawKind::Skeleton};
        return {};  // a renderer the backend does not know
    }
    if (dynamic_cast<const Light*>(&component)) return {What::Light};
    if (dynamic_cast<const Camera*>(&component)) return {What::Camera};
    // The first match wins, so Text and Image are tried before UIGraphic: a component that is also
    // a UIGraphic would otherwise get the general role.
    if (dynamic_cast<const Text*>(&component)) return {What::UIText};
    if (dynamic_cast<const Image*>(&component)) return {What::UIImage};
    if (dynamic_cast<const UIGraphic*>(&component)) return {What::UIGraphic};
    return {};
}

}  // namespace

DrawRole DrawRoleOf(const Component& component) {
    // By the type's own record: a type found under two records (across libraries) is only found twice.
    static std::unordered_map<const std::type_info*, DrawRole> known;
    // typeid on a reference gives the object's actual class. The stored role serves all objects of
    // that class, so it must not depend on one component's state.
    const std::type_info* type = &typeid(component);
    auto it = known.find(type);
    if (it == known.end()) it = known.emplace(type, FindRole(component)).first;
    return it->second;
}

}  // namespace engine::sdl
