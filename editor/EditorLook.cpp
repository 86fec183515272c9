/*
 * Builds the sprites, outlines and live template instances that editor elements are made of.
 * Sprites and outlines go on the sorting layer "ontop", so among the sprites the order argument
 * decides which covers which.
 */
#include "editor/EditorLook.h"

#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/RendererLines.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"

const Prefabs& EditorLook::Names() {
    static const Prefabs defaults;
    // Looked up at each call, so a registry that appears later takes over from the defaults; the
    // reference then points into that registry's table.
    const Prefabs* table = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
    return table ? *table : defaults;
}

engine::SpriteRenderer* EditorLook::Sprite(engine::Transform& parent, const std::string& sprite,
                                           const engine::Color& colour, const engine::Vector3& at,
                                           const engine::Vector3& scale, int order) {
    // The sprite's name doubles as the object's name.
    engine::GameObject* object = engine::CreateGameObject(sprite, &parent);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale(scale);
    auto* ren = object->AddComponent<engine::SpriteRenderer>();
    ren->sprite = sprite;
    ren->color = colour;
    ren->sortingLayerName = "ontop";
    ren->sortingOrder = order;
    return ren;
}

engine::LineRenderer* EditorLook::Outline(engine::GameObject& object, const engine::Color& colour, float width) {
    auto* line = object.AddComponent<engine::LineRenderer>();
    // The loop draws the side from the last position back to the first.
    line->loop = true;
    line->startColor = line->endColor = colour;
    line->startWidth = line->endWidth = width;
    line->sortingLayerName = "ontop";
    return line;
}

void EditorLook::SetOutline(engine::LineRenderer& line, const CoordRect& area) {
    line.positions = area.GetCornersVec3();
}

engine::GameObject* EditorLook::LiveObject(const std::string& templateName, engine::Transform& parent, float z) {
    // An unknown name is an ordinary outcome here, so callers must test for null.
    if (!engine::Templates::Has(templateName)) return nullptr;
    engine::GameObject* object = engine::Instantiate(templateName, &parent);
    if (object) object->transform().SetLocalPosition({0, 0, z});
    return object;
}
