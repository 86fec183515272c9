#pragma once
// Base of every behaviour attached to a GameObject: the enabled flag, the life-cycle hooks that
// the frame loop calls, routines, and delayed calls of methods registered by name.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    ~Component() override = default;

    // The owner, from attachment on (null inside the constructor, which may only set fields,
    // SetEnabled and RegisterMethod).
    GameObject* gameObject() const { return gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    // OnEnable / OnDisable run at once when this changes whether the component is live.
    void SetEnabled(bool enabled);
    // Awake, enabled, on an object active in the hierarchy, not torn down.
    bool isActiveAndEnabled() const { return live_; }

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    // Runs the routine up to its first wait before returning. Refused (null ref, warning) when the
    // object is inactive or being destroyed. Routines end when the object is deactivated or
    // destroyed, not when only this component is disabled.
    RoutineRef StartRoutine(Routine routine);
    // Only this component's own routines.
    void StopRoutine(RoutineRef routine);
    void StopAllRoutines();
    bool IsRunning(RoutineRef routine) const;
    // The world draws what its components change (World::SetVisualsShown): a routine that only
    // animates looks is not run where nothing is drawn (docs/engine.md, Visual-only components).
    bool VisualsShown() const;

    // Calls the method registered under that name after delay seconds of scaled time (at the
    // earliest on the next frame). Delayed calls survive deactivation and die with the component.
    void Invoke(std::string_view method, float delay);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

protected:
    Component() = default;

    void RegisterMethod(std::string name, std::function<void()> method);
    template <class T>
    void RegisterMethod(std::string name, void (T::*method)()) {
        RegisterMethod(std::move(name), [this, method] { (static_cast<T*>(this)->*method)(); });
    }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;
    friend class Scheduler;

    struct NamedMethod {
        std::string name;
        std::function<void()> call;
    };
    std::int64_t FindMethod(std::string_view name) const;
    void CallMethod(std::uint32_t index);
    bool CanRunTasks(const char* what) const;
    bool Owns(RoutineRef routine) const;

    GameObject* gameObject_ = nullptr;
    std::uint64_t attachSeq_ = 0;
    std::uint8_t hooks_ = 0;  // HookBits this type overrides
    bool enabled_ = true;
    bool awake_ = false;
    bool pendingAwake_ = false;  // attached inside a build; its hooks wait for the build to end
    bool live_ = false;          // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool tornDown_ = false;  // OnDisable/OnDestroy of its destruction have run
    bool destroyQueued_ = false;
    std::vector<std::uint64_t> tasks_;  // seqs of its routines and delayed calls
    std::vector<NamedMethod> methods_;
};

// The component's class name, for log lines.
std::string TypeNameOf(const Component& component);

enum HookBits : std::uint8_t { kHookUpdate = 1, kHookLateUpdate = 2, kHookVisualOnly = 4 };

// Which per-frame hooks T overrides, so that the frame loop calls only those. Hooks declared
// private, and final classes, cannot be inspected and count as overriding.
template <class T>
struct HookProbe : T {
    static constexpr std::uint8_t Mask() {
        std::uint8_t mask = 0;
        if constexpr (requires { &HookProbe::Update; }) {
            if (!std::is_same_v<decltype(&HookProbe::Update), void (Component::*)()>) mask |= kHookUpdate;
        } else {
            mask |= kHookUpdate;
        }
        if constexpr (requires { &HookProbe::LateUpdate; }) {
            if (!std::is_same_v<decltype(&HookProbe::LateUpdate), void (Component::*)()>)
                mask |= kHookLateUpdate;
        } else {
            mask |= kHookLateUpdate;
        }
        return mask;
    }
};

// A type whose per-frame hooks only advance what is drawn says so with
// `static constexpr bool kVisualOnly = true;` (see World::SetVisualsShown).
template <class T>
constexpr std::uint8_t VisualOnlyBit() {
    if constexpr (requires { T::kVisualOnly; })
        return T::kVisualOnly ? kHookVisualOnly : 0;
    else
        return 0;
}

template <class T>
constexpr std::uint8_t HookMaskOf() {
    if constexpr (std::is_final_v<T>)
        return kHookUpdate | kHookLateUpdate | VisualOnlyBit<T>();
    else
        return HookProbe<T>::Mask() | VisualOnlyBit<T>();
}

}  // namespace engine

// The lookup helpers above are defined with GameObject.
#include "engine/GameObject.h"
