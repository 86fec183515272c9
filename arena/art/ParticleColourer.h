#pragma once
// Team colours for particle effects (block and player explosions, turret hits): each listed
// object's particle system starts its particles in one of four colourings of the palette.

#include <vector>

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class KruvParticleColourer : public engine::Component {
public:
    ColourPalette ZaptorVexaColourPalette;
    std::vector<engine::Handle<engine::GameObject>> RandomBetween2Colours;  // base .. highlight
    std::vector<engine::Handle<engine::GameObject>> BaseColour;
    std::vector<engine::Handle<engine::GameObject>> HighLightColour;
    std::vector<engine::Handle<engine::GameObject>> RandomBetweenBaseColourAndWhite;

    void SetColor(const ColourPalette& pal);
    // Recolours every listed object that has a particle system; the others are skipped.
    void SetParticleSystems();
};

struct KruvExplosionTools {
    KruvExplosionTools() = delete;

    // A particle object in its team's colours (random between base and highlight), switched on.
    static void SetColorsOfKruvExplosion(engine::GameObject& object, int teamnum);
};
