// The characters from above: a round robot in the light colour with a dark rim, its visor facing
// local +y, and a small antenna light.

#include <cmath>

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

void Character(ArtCanvas& c, const ArtStyle& s) {
    const Color body = s.tint;
    const Color rim = WithAlpha(s.accent, s.tint.a);
    c.Glow({0, -0.04f}, 0.5f, WithAlpha(Color::black(), 0.45f * body.a));
    c.Disc({-0.3f, 0}, 0.12f, rim);
    c.Disc({0.3f, 0}, 0.12f, rim);
    c.Disc({0, 0}, 0.34f, rim);
    c.Disc({0, 0}, 0.29f, body);
    c.RoundedRect({-0.2f, 0.08f}, {0.2f, 0.24f}, 0.07f, WithAlpha(Color{0.08f, 0.1f, 0.14f, 1}, body.a));
    c.RoundedRect({-0.15f, 0.13f}, {0.15f, 0.2f}, 0.03f, WithAlpha(Color{0.5f, 0.95f, 1, 1}, body.a));
    const float blink = 0.6f + 0.4f * std::sin(2 * Mathf::PI * s.phase);
    c.Disc({0, -0.14f}, 0.05f, WithAlpha(Lighter(body, 0.7f), body.a * blink));
}

}  // namespace

void AddFigureArt(ArtTable& table) {
    table.insert({{"Character", {Character, 1.5f, 12}}});
}

}  // namespace engine::sdl
