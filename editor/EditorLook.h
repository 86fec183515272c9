#pragma once
// Small drawing helpers for the editor's elements: the template names of the live objects and
// plain sprites and outlines in editor colours.

#include <string>

#include "core/CoordRect.h"
#include "core/services/ColourPalette.h"
#include "engine/Mathf.h"

class Prefabs;
namespace engine {
class GameObject;
class LineRenderer;
class SpriteRenderer;
class Transform;
}  // namespace engine

struct EditorLook {
    EditorLook() = delete;

    // The registry's template names, or the defaults when there is no registry.
    static const Prefabs& Names();
    // A child object with a sprite, at a local position and scale.
    static engine::SpriteRenderer* Sprite(engine::Transform& parent, const std::string& sprite,
                                          const engine::Color& colour, const engine::Vector3& at,
                                          const engine::Vector3& scale, int order = 0);
    // A closed outline in world space (its corners set with SetOutline).
    static engine::LineRenderer* Outline(engine::GameObject& object, const engine::Color& colour, float width);
    static void SetOutline(engine::LineRenderer& line, const CoordRect& area);
    // An instance of the template under the parent at local (0, 0, z); null when it is unknown.
    static engine::GameObject* LiveObject(const std::string& templateName, engine::Transform& parent, float z = 0);
};
