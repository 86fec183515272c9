/*
 * Turns a palette into particle start colours by two routes: a component recolours four lists of
 * objects from the palette it stores, and a static helper colours a single explosion by team
 * number.
 */
#include "arena/art/ParticleColourer.h"

#include "arena/TeamsManager.h"
#include "core/References.h"
#include "core/Tools.h"
#include "engine/Log.h"
#include "engine/RendererEffects.h"

namespace {

// A start value is built from one colour or from a pair, so the same loop serves the plain groups
// and the random ones.
void Colour(const std::vector<engine::Handle<engine::GameObject>>& objects,
            const engine::MinMaxColor& start) {
    for (const auto& object : objects)
        if (engine::GameObject* found = object.get())
            if (auto* particles = found->GetComponent<engine::ParticleSystem>())
                particles->startColor = start;
}

}  // namespace

void KruvParticleColourer::SetColor(const ColourPalette& pal) {
    ZaptorVexaColourPalette = pal;
    SetParticleSystems();
}

void KruvParticleColourer::SetParticleSystems() {
    const ColourPalette& pal = ZaptorVexaColourPalette;
    Colour(RandomBetween2Colours, {pal.BaseColour, pal.HighLightColour});
    Colour(BaseColour, pal.BaseColour);
    Colour(HighLightColour, pal.HighLightColour);
    Colour(RandomBetweenBaseColourAndWhite, {pal.BaseColour, engine::Color::white()});
}

void KruvExplosionTools::SetColorsOfKruvExplosion(engine::GameObject& object, int teamnum) {
    auto* particles = object.GetComponent<engine::ParticleSystem>();
    // Without a particle system the object is left as it was, and so is not switched on either.
    if (!particles) return;
    const ColourPalette pal = Refs::Ref ? Refs::Ref->Teams().GetTeamColour(teamnum) : ColourPalette{};
    particles->startColor = {pal.BaseColour, pal.HighLightColour};
    // Switched on after colouring, so particles started by the activation already carry the team's
    // colours.
    object.SetActive(true);
    engine::Log::Debug("Explosion of team " + std::to_string(teamnum) + " in " +
                       Tools::ColorToHexForUIText(pal.BaseColour));
}
