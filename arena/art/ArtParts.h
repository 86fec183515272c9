#pragma once
// Small builders the art templates share: a named child part placed and scaled in its parent, and
// the renderers put on such parts.

#include "engine/Mathf.h"

class BlockArt;
namespace engine {
class GameObject;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace ArtParts {

engine::GameObject& Part(engine::GameObject& parent, const char* name, engine::Vector3 at = {},
                         engine::Vector3 scale = engine::Vector3::one());
engine::MeshRenderer& Mesh(engine::GameObject& object, const char* mesh, int order);
engine::SpriteRenderer& Sprite(engine::GameObject& object, const char* sprite, engine::Color colour, int order);
// A team-coloured mesh: one of the art's tinted parts.
engine::MeshRenderer& Tinted(BlockArt& art, engine::GameObject& object, const char* mesh, int order);

}  // namespace ArtParts
