// Energy as it flows: balls with a bright core and a halo in the team's highlight colour, the halo
// alone, the connection lines and pipe bodies from a cell's centre to its edge, the dots where
// lines meet, and the reactor's symbol.

#include <cmath>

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

// From the centre to the cell's edge along local +y, a hair over it so that the lines of two
// neighbours join without a seam.
constexpr Vector2 kEdge{0, 0.51f};

void ConnectionLine(ArtCanvas& c, const ArtStyle& s) {
    const Color light = s.tint;
    c.Segment({0, 0}, kEdge, 0.16f, WithAlpha(light, 0.22f * light.a));
    c.Segment({0, 0}, kEdge, 0.06f, light);
    c.Segment({0, 0}, kEdge, 0.025f, WithAlpha(Lighter(light, 0.6f), light.a));
}

// Half a pipe, as wide as a pipe run's look, so that a junction's arms join the runs beside it.
void PipeLine(ArtCanvas& c, const ArtStyle& s) {
    c.Segment({0, 0}, kEdge, 0.34f, Scaled(s.tint, 0.45f));
    c.Segment({0, 0}, kEdge, 0.24f, s.tint);
}

// Three arcs round the reactor's core; dark in the body's colour, bright as its ball grows.
void ReactorSymbol(ArtCanvas& c, const ArtStyle& s) {
    constexpr int kSteps = 12;
    constexpr float kRadius = 0.345f, kWidth = 0.05f, kArc = 1.3f;  // arc length in radians
    const Color colour = s.tint;
    for (int arc = 0; arc < 3; ++arc) {
        const float start = Mathf::PI / 2 - kArc / 2 + static_cast<float>(arc) * 2 * Mathf::PI / 3;
        Vector2 from(kRadius * std::cos(start), kRadius * std::sin(start));
        c.Disc(from, kWidth / 2, colour);
        for (int i = 1; i <= kSteps; ++i) {
            const float a = start + kArc * static_cast<float>(i) / kSteps;
            const Vector2 to(kRadius * std::cos(a), kRadius * std::sin(a));
            c.Segment(from, to, kWidth, colour);
            c.Disc(to, kWidth / 2, colour);  // round joints and ends
            from = to;
        }
    }
}

void ConnectionDot(ArtCanvas& c, const ArtStyle& s) {
    c.Disc({0, 0}, 0.16f, Scaled(s.tint, 0.6f));
    c.Disc({0, 0}, 0.1f, Lighter(s.accent, 0.35f));
}

}  // namespace

void AddEnergyArt(ArtTable& table) {
    table.insert({{"EnergyBall", EnergyBall},
                  {"BallGlow", BallGlow},
                  {"StaticEnergyBall", StaticEnergyBall},
                  {"ConnectionDot", ConnectionDot},
                  {"ConnectionLine", ConnectionLine},
                  {"PipeLine", PipeLine},
                  {"ReactorSymbol", ReactorSymbol}});
}

}  // namespace engine::sdl
