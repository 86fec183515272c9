// The characters from above: a round robot in the light colour with a dark rim, its visor facing
// local +y, and a small antenna light; and the banner a character stands on in the screens
// outside the arena.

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

// A hanging banner in the tint: translucent so the arena shows through, a bright rod along its
// top and a swallow-tail cut at the bottom.
void Banner(ArtCanvas& c, const ArtStyle& s) {
    const Color cloth = WithAlpha(s.tint, 0.62f * s.tint.a);
    const Color trim = WithAlpha(Lighter(s.tint, 0.45f), s.tint.a);
    c.Rect({-0.42f, -0.36f}, {0.42f, 0.47f}, cloth);
    const Vector2 leftTail[] = {{-0.42f, -0.36f}, {0, -0.36f}, {-0.42f, -0.5f}};
    const Vector2 rightTail[] = {{0, -0.36f}, {0.42f, -0.36f}, {0.42f, -0.5f}};
    c.Polygon(leftTail, 3, cloth);
    c.Polygon(rightTail, 3, cloth);
    c.Segment({-0.42f, 0.47f}, {-0.42f, -0.5f}, 0.012f, trim);
    c.Segment({0.42f, 0.47f}, {0.42f, -0.5f}, 0.012f, trim);
    c.Segment({-0.48f, 0.48f}, {0.48f, 0.48f}, 0.03f, trim);
}

}  // namespace

void AddFigureArt(ArtTable& table) {
    table.insert({{"Character", {Character, 1.5f, 12}}, {"Banner", Banner}});
}

}  // namespace engine::sdl
