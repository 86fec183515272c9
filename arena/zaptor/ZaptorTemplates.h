#pragma once
// The turret's templates and its parts on a turret block's template: "ZaptorBeam" (the beam as
// drawn), "ZaptorBeamEnd" (the hit effect), "Kamehameha" (the charging effect), "ZaptorHitEffect" (the earlier hit effect) and the pieces the turret's look copies; on the block,
// its energy role with its start and loop sounds and the choice of hum.

class KruvZaptorBeam;
class Zaptor;
namespace engine {
class GameObject;
}

struct ZaptorTemplates {
    ZaptorTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();
    static Zaptor* AddTurretRole(engine::GameObject& object);
    // A beam's mesh pair (soft glow under a bright core, along local x over the object's unit
    // square) on object, drawn on that sorting layer: the turret's beam and the screens' beams.
    static KruvZaptorBeam& AddBeamPair(engine::GameObject& object, const char* sortingLayer);
};
