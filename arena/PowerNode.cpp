/*
 * Turns a map record's power into a node's look, its block's armour level and a reactor's output.
 * SetVisuals chooses the sprite and remembers it in inUse, which Lit later tints when a reactor
 * comes or goes, so Init has to run before those calls.
 */
#include "arena/PowerNode.h"

#include "arena/Block.h"
#include "arena/art/Wobble.h"
#include "core/Constants.h"
#include "engine/Renderer.h"
#include "engine/RendererEffects.h"
#include "maps/MapFuelNode.h"

void PowerNode::Init(const MapFuelNode& data) {
    Power = data.P;
    SetVisuals();
    if (Block* block = blok.get()) {
        // Set before the block's Init so that the block sets itself up with the right level.
        block->HPType = Power;
        block->Init();
    }
}

void PowerNode::SetVisuals() {
    engine::SpriteRenderer* shown = nullptr;
    float range = 0, speed = 0;
    switch (Power) {
        case DamageType::ThreeMega:
            shown = Ultra.get();
            range = ultraLightRange;
            speed = ultraWobbleSpeed;
            break;
        case DamageType::TwoSuper:
            shown = Super.get();
            range = superLightRange;
            speed = superWobbleSpeed;
            break;
        default:
            // A normal node keeps the sprite, light range and wobble speed it was built with; the
            // other powers replace all three.
            inUse = Normal;
            return;
    }
    inUse = shown;
    if (shown) shown->SetEnabled(true);
    if (engine::SpriteRenderer* normal = Normal.get()) normal->SetEnabled(false);
    if (engine::Light* light = Light.get()) light->range = range;
    if (::Wobble* wobble = Wobbler.get()) wobble->Speed = speed;
}

void PowerNode::PgenPlacedOnMe() {
    Lit(false, InUseColor);
}

void PowerNode::PgenRemovedFromMe() {
    Lit(true, engine::Color::white());
}

void PowerNode::Lit(bool on, const engine::Color& tint) {
    if (engine::Light* light = Light.get()) light->SetEnabled(on);
    if (::Wobble* wobble = Wobbler.get()) wobble->SetEnabled(on);
    if (engine::SpriteRenderer* sprite = inUse.get()) sprite->color = tint;
}

int PowerNode::EnergyFromMagnitude(DamageType dam) {
    // The enum and constant names are offset: TwoSuper takes the Mega rate and ThreeMega the Ultra
    // rate.
    switch (dam) {
        case DamageType::TwoSuper:
            return Constants::PgenEProductionPerXSecs_Mega;
        case DamageType::ThreeMega:
            return Constants::PgenEProductionPerXSecs_Ultra;
        default:
            return Constants::PgenEProductionPerXSecs;
    }
}
