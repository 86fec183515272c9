// Energy as it flows: balls with a bright core and a halo in the team's highlight colour, the halo
// alone, and the dots where connection lines meet.

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

void EnergyBall(ArtCanvas& c, const ArtStyle& s) {
    const Color light = s.accent;
    c.Glow({0, 0}, 0.5f, WithAlpha(light, 0.55f * light.a));
    c.Disc({0, 0}, 0.24f, Lighter(light, 0.25f));
    c.Disc({0, 0}, 0.13f, Lighter(light, 0.75f));
}

void BallGlow(ArtCanvas& c, const ArtStyle& s) {
    c.Glow({0, 0}, 0.5f, WithAlpha(s.tint, 0.7f * s.tint.a));
}

// A ball at rest (reactor cores, filled holes); its "_fade" is already in the colour's alpha.
void StaticEnergyBall(ArtCanvas& c, const ArtStyle& s) {
    const Color light = s.accent;
    c.Glow({0, 0}, 0.5f, WithAlpha(light, 0.4f * light.a));
    c.Disc({0, 0}, 0.3f, light);
    c.Disc({0, 0}, 0.16f, WithAlpha(Lighter(light, 0.7f), light.a));
}

void ConnectionDot(ArtCanvas& c, const ArtStyle& s) {
    c.Disc({0, 0}, 0.16f, Scaled(s.tint, 0.6f));
    c.Disc({0, 0}, 0.1f, Lighter(s.accent, 0.35f));
}

}  // namespace

void AddEnergyArt(ArtTable& table) {
    table.insert({{"EnergyBall", EnergyBall}, {"BallGlow", BallGlow},
                  {"StaticEnergyBall", StaticEnergyBall},
                  {"ConnectionDot", ConnectionDot}});
}

}  // namespace engine::sdl
