#pragma once
// The turret's templates and its parts on a turret block's template: "ZaptorBeam" (the beam as
// drawn), "ZaptorBeamEnd" (the hit effect) and the pieces the turret's look copies; on the block,
// its energy role with its start and loop sounds and the choice of hum.

class Zaptor;
namespace engine {
class GameObject;
}

struct ZaptorTemplates {
    ZaptorTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();
    static Zaptor* AddTurretRole(engine::GameObject& object);
};
