#pragma once
// A scene object: name, active flag (effective activity is inherited from the parents), a
// Transform and an ordered list of components. Objects are made and owned by the World.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

class World;

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Hooks run at once: Awake/OnEnable on activation, OnDisable on deactivation (which also ends
    // the routines of every object that becomes inactive).
    void SetActive(bool active);

    // A persistent root survives scene loads, with everything under it.
    void MarkPersistent() { persistent_ = true; }
    bool persistent() const { return persistent_; }
    // Destroy was called on it or an ancestor, or it is being torn down.
    bool IsDestroying() const { return destroyQueued_ || tornDown_; }
    // Objects made earlier have lower numbers.
    std::uint64_t creationOrder() const { return seq_; }
    // The template it was made from, empty for objects made directly.
    const std::string& templateName() const { return templateName_; }

    // Outside a build, Awake and OnEnable run before this returns (when the object is active).
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), HookMaskOf<T>());
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first from this object; by default only objects active in the hierarchy are searched.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* found = GetComponent<T>()) return found;
        for (const Transform* child : transform_.children())
            if (auto* found = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then up the parent chain.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (auto* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(World& world, std::string name, std::uint64_t seq);

    void Attach(std::unique_ptr<Component> component, std::uint8_t hooks);
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (const Transform* child : transform_.children())
            child->gameObject()->CollectInChildren(found, includeInactive);
    }

    World* world_;
    std::string name_;
    std::string templateName_;
    std::uint64_t seq_;  // creation order
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    bool tornDown_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
