// Zaptor turrets and their beams: the housing, the lone turret's barrel (pointing along local +y
// from the centre), the pieces of a line's long gun (pointing along local +x: front, a middle that
// is stretched to any length, back), the dark seams, sockets and edges over them, the beam's core
// and glow (along local x over the whole square; scaled to the beam's length and width), the muzzle
// ball, the hit flash, and the build cursor's tractor beam on a carried block.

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

// The long gun's pieces share one cross-section, so that they join into one barrel.
constexpr float kGunHalf = 0.2f, kGunRim = 0.04f;

void GunTube(ArtCanvas& c, const ArtStyle& s, float from, float to) {
    c.Rect({from, -kGunHalf - kGunRim}, {to, kGunHalf + kGunRim}, Scaled(s.tint, 0.35f));
    c.Rect({from, -kGunHalf}, {to, kGunHalf}, s.tint);
    c.Rect({from, 0.05f}, {to, 0.12f}, Lighter(s.tint, 0.25f));
    c.Rect({from, -0.03f}, {to, 0.02f}, WithAlpha(Lighter(s.accent, 0.3f), 0.9f * s.accent.a));
}

// The muzzle's end of a line's gun: the tube ending in a flared nozzle with a glowing lip.
void ZaptorGunFront(ArtCanvas& c, const ArtStyle& s) {
    GunTube(c, s, -0.5f, 0.26f);
    const Vector2 nozzle[] = {{0.22f, -0.27f}, {0.5f, -0.33f}, {0.5f, 0.33f}, {0.22f, 0.27f}};
    c.Polygon(nozzle, 4, Scaled(s.tint, 0.35f));
    const Vector2 inner[] = {{0.25f, -0.22f}, {0.46f, -0.27f}, {0.46f, 0.27f}, {0.25f, 0.22f}};
    c.Polygon(inner, 4, Lighter(s.tint, 0.1f));
    c.Rect({0.42f, -0.26f}, {0.47f, 0.26f}, Lighter(s.accent, 0.45f));
}

// Drawn over x -0.412 .. 0.412 and stretched in x to join the front and back pieces.
void ZaptorGunMiddle(ArtCanvas& c, const ArtStyle& s) {
    GunTube(c, s, -0.412f, 0.412f);
}

// The back end of a line's gun: a heavier breech with a dark end plate.
void ZaptorGunBack(ArtCanvas& c, const ArtStyle& s) {
    GunTube(c, s, -0.2f, 0.5f);
    c.RoundedRect({-0.44f, -0.32f}, {-0.08f, 0.32f}, 0.06f, Scaled(s.tint, 0.35f));
    c.RoundedRect({-0.4f, -0.28f}, {-0.12f, 0.28f}, 0.05f, Scaled(s.tint, 0.8f));
    c.Rect({-0.44f, -0.22f}, {-0.38f, 0.22f}, Color(0.03f, 0.03f, 0.04f, 0.85f));
}

// A joint between two blocks of a gun, across it.
void ZaptorSeam(ArtCanvas& c, const ArtStyle&) {
    c.Rect({-0.035f, -kGunHalf - kGunRim - 0.02f}, {0.035f, kGunHalf + kGunRim + 0.02f},
           Color(0.02f, 0.02f, 0.03f, 0.8f));
}

// An empty socket for one ball of the shot cost, under the charge display's hole.
void ZaptorSocket(ArtCanvas& c, const ArtStyle&) {
    c.Disc({0, 0}, 0.5f, Color(0.02f, 0.02f, 0.03f, 0.75f));
    c.Ring({0, 0}, 0.36f, 0.48f, Color(0.45f, 0.47f, 0.52f, 0.8f));
}

// A dark edge along one side of a turret block (drawn upright at the square's centre).
void ZaptorEdge(ArtCanvas& c, const ArtStyle&) {
    c.Rect({-0.035f, -0.42f}, {0.035f, 0.42f}, Color(0.02f, 0.02f, 0.03f, 0.75f));
}

// The beam's bright core in the highlight colour with a white-hot centre.
void Beam(ArtCanvas& c, const ArtStyle& s) {
    // A quick shimmer keeps the beam alive without moving its edges.
    const float shimmer = 0.85f + 0.15f * std::sin(2 * Mathf::PI * s.phase);
    c.Rect({-0.5f, -0.2f}, {0.5f, 0.2f}, WithAlpha(Lighter(s.accent, 0.3f), s.accent.a * shimmer));
    c.Rect({-0.5f, -0.07f}, {0.5f, 0.07f}, WithAlpha(Color::white(), s.accent.a));
}

// The soft glow round the core in the base colour, filling the square's height.
void BeamGlow(ArtCanvas& c, const ArtStyle& s) {
    const float shimmer = 0.85f + 0.15f * std::sin(2 * Mathf::PI * (s.phase + 0.5f));
    const Color glow = WithAlpha(s.tint, 0.6f * s.tint.a * shimmer);
    c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, WithAlpha(glow, glow.a * 0.5f));
    c.Rect({-0.5f, -0.34f}, {0.5f, 0.34f}, glow);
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

// A charge gathering: a glow in the base colour that swells through the loop, with sparks in the
// highlight colour drawn in toward its heart.
void ZaptorCharge(ArtCanvas& c, const ArtStyle& s) {
    const float swell = 0.6f + 0.4f * std::sin(Mathf::PI * s.phase);
    c.Glow({0, 0}, 0.5f * swell, WithAlpha(s.tint, 0.75f * s.tint.a));
    for (int i = 0; i < 4; ++i) {
        const float a = (static_cast<float>(i) + s.phase) * Mathf::PI / 2;
        const float r = 0.45f * (1 - s.phase) + 0.08f;
        c.Disc(Vector2(std::cos(a), std::sin(a)) * r, 0.05f, Lighter(s.accent, 0.5f));
    }
    c.Disc({0, 0}, 0.12f * swell, WithAlpha(Lighter(s.accent, 0.7f), s.accent.a));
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
                  {"ZaptorGunFront", ZaptorGunFront},
                  {"ZaptorGunMiddle", ZaptorGunMiddle},
                  {"ZaptorGunBack", ZaptorGunBack},
                  {"ZaptorSeam", ZaptorSeam},
                  {"ZaptorSocket", ZaptorSocket},
                  {"ZaptorEdge", ZaptorEdge},
                  {"Beam", {Beam, 0.2f, 4}},
                  {"BeamGlow", {BeamGlow, 0.2f, 4}},
                  {"BeamBall", BeamBall},
                  {"BeamHit", {BeamHit, 0.25f, 6}},
                  {"ZaptorCharge", {ZaptorCharge, 0.5f, 8}},
                  {"TractorBeam", {TractorBeam, 0.6f, 6}}});
}

}  // namespace engine::sdl
