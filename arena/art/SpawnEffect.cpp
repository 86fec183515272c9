/*
 * Instantiates a named template unrotated and recolours it before handing it back; an effect
 * without a colourer keeps the colours of its template.
 */
#include "arena/art/SpawnEffect.h"

#include "arena/art/ParticleColourer.h"
#include "engine/Templates.h"

engine::GameObject* SpawnEffect(const std::string& name, engine::Vector3 at, const ColourPalette& palette) {
    if (!engine::Templates::Has(name)) return nullptr;
    engine::GameObject* effect = engine::Instantiate(name, at, engine::Vector3{});
    if (auto* colourer = effect ? effect->GetComponent<KruvParticleColourer>() : nullptr) colourer->SetColor(palette);
    return effect;
}
