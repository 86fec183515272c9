/*
 * Passes activity changes and new components on to the owning World.
 */
#include "engine/GameObject.h"

#include "engine/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, std::uint64_t seq)
    : world_(&world), name_(std::move(name)), seq_(seq), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // PropagateActivity is given only the object, so the new flag must already be stored.
    world_->PropagateActivity(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t hooks) {
    world_->Attach(*this, std::move(component), hooks);
}

}  // namespace engine
