#include "core/PersistentObject.h"

#include <vector>

#include "core/MyMaterials.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "engine/Audio.h"
#include "engine/Templates.h"
#include "engine/World.h"

namespace {
std::vector<PersistentTemplate::Part>& Parts() {
    static std::vector<PersistentTemplate::Part> parts;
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
        auto* vfx = root.AddComponent<VFX>();
        auto* registry = root.AddComponent<References>();
        registry->_Prefabs = prefabs;
        registry->MyMaterials = materials;
        registry->_VFX = vfx;
        registry->Mixer = &engine::AudioMixer::Main();
        for (const Part& part : Parts()) part(root, *registry);
    });
}

void PersistentTemplate::AddPart(Part part) {
    Parts().push_back(std::move(part));
    Register();
}

void PersistentTemplate::ClearParts() {
    Parts().clear();
    Register();
}
