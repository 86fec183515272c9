/*
 * Builds the persistent object from one list of parts shared by the whole program. Registering
 * stores a recipe that adds the core components, wires them into the registry and then runs the
 * listed parts. The list is read when the recipe runs, not when it is registered.
 */
#include "core/PersistentObject.h"

#include <vector>

#include "core/MyMaterials.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Audio.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {
struct NamedPart {
    std::string name;  // empty: unnamed
    PersistentTemplate::Part part;
};

std::vector<NamedPart>& Parts() {
    static std::vector<NamedPart> parts;
    return parts;
}
}  // namespace

void PERSISTANTSpawner::OnEnable() {
    if (References* existing = engine::FindObjectOfType<References>(true))
        existing->RegisterAndReset();
    else
        engine::Instantiate(PERSISTANT);
}

void PersistentTemplate::Register() {
    engine::Templates::Register(Name, [](engine::GameObject& root) {
        root.AddComponent<DontDestroyOnLoad>();
        auto* prefabs = root.AddComponent<Prefabs>();
        auto* materials = root.AddComponent<MyMaterials>();
        auto* registry = root.AddComponent<References>();
        registry->_Prefabs = prefabs;
        registry->MyMaterials = materials;
        registry->Mixer = &engine::AudioMixer::Main();
        // Parts run last, so they can already read the registry fields set above.
        for (const NamedPart& named : Parts()) named.part(root, *registry);
    });
}

void PersistentTemplate::AddPart(Part part) {
    Parts().push_back({"", std::move(part)});
    Register();
}

void PersistentTemplate::SetPart(const std::string& name, Part part) {
    // Erasing before appending moves a replaced part to the end: after A, B, setting A again runs
    // B, then A. An empty name would erase the unnamed parts too.
    std::erase_if(Parts(), [&](const NamedPart& named) { return named.name == name; });
    Parts().push_back({name, std::move(part)});
    Register();
}

void PersistentTemplate::ClearParts() {
    Parts().clear();
    Register();
}
