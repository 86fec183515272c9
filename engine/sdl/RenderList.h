#pragma once
// This frame's drawables, gathered from the world and sorted back to front: by sorting layer, then
// sorting order, then creation order (objects, then components on an object). Lights draw as
// soft glows over everything on "Default", under "ontop". The roots whose trees hold UI graphics
// are noted too, so that the UI pass walks only those. The lists are kept between frames, so
// gathering a steady scene allocates nothing.

#include <cstdint>
#include <vector>

namespace engine {
class Camera;
class Component;
class GameObject;
class World;
}  // namespace engine

namespace engine::sdl {

enum class DrawKind { Sprite, Mesh, Line, Trail, Particles, TextMesh, Skeleton, Light };

struct DrawItem {
    int layer;
    int order;
    std::uint64_t sequence;
    DrawKind kind;
    const Component* component;
};

class RenderList {
public:
    void Gather(const World& world);

    const std::vector<DrawItem>& items() const { return items_; }
    // Live cameras in drawing order (depth, then creation), those with and without a target texture.
    const std::vector<const Camera*>& screenCameras() const { return screenCameras_; }
    const std::vector<const Camera*>& textureCameras() const { return textureCameras_; }
    // Active roots with an active UI graphic somewhere in their trees, in creation order.
    const std::vector<const GameObject*>& uiRoots() const { return uiRoots_; }

private:
    void Add(const Component& component, int index, std::uint64_t objectOrder);

    std::vector<DrawItem> items_;
    std::vector<const Camera*> screenCameras_;
    std::vector<const Camera*> textureCameras_;
    std::vector<const GameObject*> uiRoots_;
};

}  // namespace engine::sdl
