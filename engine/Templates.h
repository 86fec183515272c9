#pragma once
// Named object templates: each is a factory that builds an object tree with its components
// configured and its internal references wired. Instantiate makes a fresh tree from one; the
// registry is process-wide.
//
// Cloning an existing object makes a new instance of the template it came from: templates are
// the only way to copy, so no component needs a copy rule and no clone shares references with
// its source. State a copy must carry over is copied by the caller.

#include <functional>
#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Mathf.h"

namespace engine {

// Receives the root, already named after the template and placed under its parent.
using TemplateFactory = std::function<void(GameObject& root)>;

class Templates {
public:
    // Registering a name again replaces its factory.
    static void Register(std::string name, TemplateFactory factory);
    // Forgets the name's factory, if any.
    static void Unregister(std::string_view name);
    static bool Has(std::string_view name);
    static const TemplateFactory* Find(std::string_view name);
};

// Awake then OnEnable of every component of the new tree run before these return. An unknown
// template (or an original made without one) is logged and gives null.
// Keeps the template's local placement, under the parent when there is one.
GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
// At a world position and rotation (Euler degrees).
GameObject* Instantiate(std::string_view templateName, const Vector3& position, const Vector3& eulerAngles,
                        Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Vector3& eulerAngles,
                        Transform* parent = nullptr);

// The same, giving the root's component of type T (null when it has none).
template <class T, class... Args>
T* Instantiate(Args&&... args) {
    GameObject* root = Instantiate(std::forward<Args>(args)...);
    return root ? root->GetComponent<T>() : nullptr;
}

}  // namespace engine
