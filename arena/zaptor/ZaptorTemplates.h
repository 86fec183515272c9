#pragma once
// The turret's parts on a turret block's template: its energy role and the visuals that follow it.

class Zaptor;
namespace engine {
class GameObject;
}

struct ZaptorTemplates {
    ZaptorTemplates() = delete;

    static Zaptor* AddTurretRole(engine::GameObject& object);
};
