/*
 * Keeps the template registry and builds object trees from it. The free Instantiate functions go
 * through Make, which needs a current World, and on to World::Instantiate, which finds the factory
 * and runs it on a new root. Copying an object only reads its template name and takes the same
 * path, so changes made to the original since are not carried over.
 */
#include "engine/Templates.h"

#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

namespace {

std::map<std::string, TemplateFactory, std::less<>>& Registry() {
    static std::map<std::string, TemplateFactory, std::less<>> templates;
    return templates;
}

// Position and rotation travel together because World::Instantiate reads the rotation whenever a
// position is given.
struct Placement {
    Vector3 position;
    Vector3 eulerAngles;
};

GameObject* Make(std::string_view templateName, Transform* parent,
                 const std::optional<Placement>& placement) {
    World* world = World::Current();
    if (!world) {
        Log::Error("Instantiate: no world");
        return nullptr;
    }
    return world->Instantiate(templateName, parent, placement ? &placement->position : nullptr,
                              placement ? &placement->eulerAngles : nullptr);
}

// Goes by the recorded template name, not the object's own name. Gives null, after logging, when
// there is none.
const std::string* TemplateOf(const GameObject& original) {
    if (!original.templateName().empty()) return &original.templateName();
    Log::Error("Instantiate: \"" + original.name() + "\" was not made from a template and cannot be copied");
    return nullptr;
}

}  // namespace

void Templates::Register(std::string name, TemplateFactory factory) {
    Registry()[std::move(name)] = std::move(factory);
}

void Templates::Unregister(std::string_view name) {
    if (const auto it = Registry().find(name); it != Registry().end()) Registry().erase(it);
}

bool Templates::Has(std::string_view name) {
    return Find(name) != nullptr;
}

// The pointer leads into the registry itself: registering other names leaves it valid, but
// unregistering this one does not.
const TemplateFactory* Templates::Find(std::string_view name) {
    const auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent, const Vector3* position,
                               const Vector3* eulerAngles) {
    const TemplateFactory* factory = Templates::Find(templateName);
    if (!factory) {
        Log::Error("Instantiate: no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    // Opened only once the factory is found, so an unknown name creates nothing.
    BuildScope scope(*this);
    GameObject* root = CreateGameObject(std::string(templateName), parent);
    root->templateName_ = std::string(templateName);
    (*factory)(*root);
    // Comes after the factory, so it overrides any placement set there, and before the scope ends,
    // so Awake already sees it.
    if (position) root->transform().SetPositionAndRotation(*position, *eulerAngles);
    return root;  // the scope ends here: every Awake, then every OnEnable
}

GameObject* Instantiate(std::string_view templateName, Transform* parent) {
    return Make(templateName, parent, std::nullopt);
}

GameObject* Instantiate(std::string_view templateName, const Vector3& position, const Vector3& eulerAngles,
                        Transform* parent) {
    return Make(templateName, parent, Placement{position, eulerAngles});
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    const std::string* name = TemplateOf(original);
    return name ? Make(*name, parent, std::nullopt) : nullptr;
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Vector3& eulerAngles,
                        Transform* parent) {
    const std::string* name = TemplateOf(original);
    return name ? Make(*name, parent, Placement{position, eulerAngles}) : nullptr;
}

}  // namespace engine
