#pragma once
// The persistent object that carries the registry across scene loads: the scene component that
// makes it or resets it, the mark that keeps an object alive across loads, and the template the
// object is made from ("PERSISTANT"). The core builds the registry, the template table, the
// materials and the mark; later subsystems add their parts (the arena's effects spawner, the match
// launcher, the backend manager...) with PersistentTemplate::AddPart before the first scene.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"

class References;

class DontDestroyOnLoad : public engine::Component {
protected:
    void OnEnable() override { gameObject()->MarkPersistent(); }
};

// Every scene that needs game state holds one, made before anything that registers blocks,
// players or teams.
class PERSISTANTSpawner : public engine::Component {
public:
    std::string PERSISTANT = "PERSISTANT";

protected:
    // Resets the running registry, or makes the persistent object when there is none.
    void OnEnable() override;
};

struct PersistentTemplate {
    PersistentTemplate() = delete;

    static constexpr const char* Name = "PERSISTANT";
    // Adds components to the persistent object after the core's own, wiring them into the registry.
    using Part = std::function<void(engine::GameObject& root, References& registry)>;

    // Registers (or re-registers) the template with the parts added so far.
    static void Register();
    // Parts run in the order added; adding re-registers the template.
    static void AddPart(Part part);
    // A named part replaces the part of that name added before, so registering twice adds it once.
    static void SetPart(const std::string& name, Part part);
    static void ClearParts();
};
