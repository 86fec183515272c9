#pragma once
// A live fuel node: a block in the fuel-node grid with a power (normal, super or ultra) that sets
// the output of a reactor placed on it. Its look shows the power and pulses, slower the stronger the
// node; while a reactor uses it the look dims, stands still and its light goes off.

#include "core/Things.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class Block;
class MapFuelNode;
class Wobble;
namespace engine {
class Light;
class SpriteRenderer;
}  // namespace engine

class PowerNode : public engine::Component {
public:
    static constexpr float superLightRange = 3.3f;
    static constexpr float ultraLightRange = 3.6f;
    static constexpr float inusebrightness = 0.45f;
    static constexpr float superWobbleSpeed = 10;
    static constexpr float ultraWobbleSpeed = 5;

    engine::Handle<Block> blok;
    DamageType Power = DamageType::OneNormal;
    engine::Handle<::Wobble> Wobbler;  // pulses the looks
    engine::Handle<engine::Light> Light;
    // One look per power; inUse is the one shown.
    engine::Handle<engine::SpriteRenderer> Normal, Super, Ultra, inUse;
    engine::Color InUseColor{inusebrightness, inusebrightness, inusebrightness, 1};

    // Takes the map record's power (also the block's armour level) and enters the fuel-node grid.
    void Init(const MapFuelNode& data);
    // Shows the look of the power.
    void SetVisuals();
    // A reactor started on the node: the light and the pulse go off and the look dims; and back.
    void PgenPlacedOnMe();
    void PgenRemovedFromMe();
    // A reactor's output per cycle on a node of that power: 3 super, 9 ultra, else 1.
    static int EnergyFromMagnitude(DamageType dam);

private:
    void Lit(bool on, const engine::Color& tint);
};
