/*
 * Makes child objects for the art templates and puts set-up renderers on them. The builders return
 * references, so calls can be nested, as in Tinted over Part, and the result adjusted further.
 */
#include "arena/art/ArtParts.h"

#include "arena/BlockArt.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace ArtParts {

// Position and scale are relative to the parent: a part scaled 0.5 under a parent scaled 0.8 ends
// up at 0.4.
engine::GameObject& Part(engine::GameObject& parent, const char* name, engine::Vector3 at, engine::Vector3 scale) {
    engine::GameObject* part = engine::CreateGameObject(name, &parent.transform());
    part->transform().SetLocalPosition(at);
    part->transform().SetLocalScale(scale);
    return *part;
}

engine::MeshRenderer& Mesh(engine::GameObject& object, const char* mesh, int order) {
    auto* renderer = object.AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    renderer->sortingOrder = order;
    return *renderer;
}

engine::SpriteRenderer& Sprite(engine::GameObject& object, const char* sprite, engine::Color colour, int order) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = colour;
    renderer->sortingOrder = order;
    return *renderer;
}

engine::MeshRenderer& Tinted(BlockArt& art, engine::GameObject& object, const char* mesh, int order) {
    engine::MeshRenderer& renderer = Mesh(object, mesh, order);
    // Being in this list is the only difference from Mesh, so use Mesh for parts that should keep
    // their own look.
    art.BaseColorMeshes.emplace_back(&renderer);
    return renderer;
}

}  // namespace ArtParts
