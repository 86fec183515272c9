// Zaptor turrets and their beams: the plinth, the barrel (pointing along local +y from the
// centre), the beam (along local x over the whole square, its glow filling the square's height),
// the muzzle ball, the hit flash, and the build cursor's tractor beam on a carried block.

#include <cmath>

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

void Zaptor(ArtCanvas& c, const ArtStyle& s) {
    Vector2 octagon[8];
    for (int i = 0; i < 8; ++i) {
        const float a = Mathf::PI / 8 + static_cast<float>(i) * Mathf::PI / 4;
        octagon[i] = {0.48f * std::cos(a), 0.48f * std::sin(a)};
    }
    c.Polygon(octagon, 8, Scaled(s.tint, 0.45f));
    for (Vector2& p : octagon) p *= 0.82f;
    c.Polygon(octagon, 8, s.tint);
    c.Disc({0, 0}, 0.2f, Scaled(s.tint, 0.6f));
    c.Disc({0, 0}, 0.12f, Lighter(s.accent, 0.4f));
}

void ZaptorBarrel(ArtCanvas& c, const ArtStyle& s) {
    c.RoundedRect({-0.1f, -0.05f}, {0.1f, 0.5f}, 0.04f, Scaled(s.tint, 0.4f));
    c.Rect({-0.06f, 0.0f}, {0.06f, 0.46f}, Lighter(s.tint, 0.15f));
    c.Rect({-0.12f, 0.38f}, {0.12f, 0.48f}, Lighter(s.accent, 0.4f));
}

void Beam(ArtCanvas& c, const ArtStyle& s) {
    // A quick shimmer keeps the beam alive without moving its edges.
    const float shimmer = 0.85f + 0.15f * std::sin(2 * Mathf::PI * s.phase);
    const Color glow = WithAlpha(s.tint, 0.35f * s.tint.a * shimmer);
    c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, WithAlpha(glow, glow.a * 0.5f));
    c.Rect({-0.5f, -0.3f}, {0.5f, 0.3f}, glow);
    c.Rect({-0.5f, -0.16f}, {0.5f, 0.16f}, WithAlpha(Lighter(s.accent, 0.3f), s.accent.a * shimmer));
    c.Rect({-0.5f, -0.06f}, {0.5f, 0.06f}, WithAlpha(Color::white(), s.accent.a));
}

void BeamBall(ArtCanvas& c, const ArtStyle& s) {
    c.Glow({0, 0}, 0.5f, WithAlpha(s.tint, 0.8f * s.tint.a));
    c.Disc({0, 0}, 0.22f, Lighter(s.accent, 0.4f));
    c.Disc({0, 0}, 0.1f, WithAlpha(Color::white(), s.accent.a));
}

void BeamHit(ArtCanvas& c, const ArtStyle& s) {
    c.Glow({0, 0}, 0.5f, WithAlpha(s.accent, 0.7f * s.accent.a));
    for (int i = 0; i < 6; ++i) {
        const float a = (s.phase + static_cast<float>(i)) * Mathf::PI / 3;
        c.Segment({0, 0}, Vector2(std::cos(a), std::sin(a)) * 0.42f, 0.05f, Lighter(s.accent, 0.6f),
                  WithAlpha(s.accent, 0));
    }
    c.Disc({0, 0}, 0.1f, WithAlpha(Color::white(), s.accent.a));
}

// The build cursor's hold on a carried block: a pulsing halo around the block's square.
void TractorBeam(ArtCanvas& c, const ArtStyle& s) {
    const float pulse = 0.75f + 0.25f * std::sin(2 * Mathf::PI * s.phase);
    c.Glow({0, 0}, 0.6f, WithAlpha(s.tint, 0.3f * s.tint.a * pulse));
    c.Ring({0, 0}, 0.5f, 0.56f, WithAlpha(Lighter(s.accent, 0.3f), 0.7f * s.accent.a * pulse));
}

}  // namespace

void AddZaptorArt(ArtTable& table) {
    table.insert({{"Zaptor", Zaptor},
                  {"ZaptorBarrel", ZaptorBarrel},
                  {"Beam", {Beam, 0.2f, 4}},
                  {"BeamBall", BeamBall},
                  {"BeamHit", {BeamHit, 0.25f, 6}},
                  {"TractorBeam", {TractorBeam, 0.6f, 6}}});
}

}  // namespace engine::sdl
