#pragma once
// What a component is to the drawing (a renderer of some kind, a light, a camera, a UI graphic or
// nothing), found once for each type: casting every component of the world through a chain of
// dynamic_casts every frame cost a tenth of a busy frame's drawing.

#include <cstdint>

#include "engine/sdl/RenderList.h"

namespace engine {
class Component;
}

namespace engine::sdl {

struct DrawRole {
    enum class What : std::uint8_t { Nothing, Renderer, Light, Camera, UIText, UIImage, UIGraphic };
    What what = What::Nothing;
    // For renderers.
    DrawKind kind = DrawKind::Sprite;
};

DrawRole DrawRoleOf(const Component& component);

}  // namespace engine::sdl
