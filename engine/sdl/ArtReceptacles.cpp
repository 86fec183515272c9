// Receptacle displays: the rings of the holes that energy balls fill in banks, price slots and
// turret muzzles, the bank's refusal glow and the base's income circles.

#include <algorithm>

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

// An empty hole: a dark well with a rim in the sprite's colour, lit a little on its upper edge.
void HoleRing(ArtCanvas& c, const ArtStyle& s) {
    c.Disc({0, 0}, 0.46f, WithAlpha(Scaled(s.tint, 0.3f), s.tint.a));
    c.Ring({0, 0}, 0.34f, 0.46f, s.tint);
    c.Disc({0, 0}, 0.34f, WithAlpha(Color{0.04f, 0.05f, 0.08f, 1}, s.tint.a));
    c.Disc({0, 0.06f}, 0.2f, WithAlpha(Color{0.09f, 0.1f, 0.14f, 1}, s.tint.a));
}

// The bank's refusal glow over its column: as bright as its colour, so black shows nothing.
void BankNoMoneyGlow(ArtCanvas& c, const ArtStyle& s) {
    const float strength = std::max({s.tint.r, s.tint.g, s.tint.b}) * s.tint.a;
    if (strength <= 0) return;
    c.RoundedRect({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.08f, WithAlpha(s.tint, 0.35f * strength));
    c.RoundedRect({-0.42f, -0.47f}, {0.42f, 0.47f}, 0.06f, WithAlpha(s.tint, 0.3f * strength));
}

// One unit of a base's income: a bright disc with a darker rim.
void IncomeCircle(ArtCanvas& c, const ArtStyle& s) {
    c.Disc({0, 0}, 0.5f, Scaled(s.tint, 0.55f));
    c.Disc({0, 0}, 0.38f, s.tint);
}

// The frame round the income row while the base gains nothing.
void IncomeBorder(ArtCanvas& c, const ArtStyle& s) {
    c.RoundedRect({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.06f, WithAlpha(s.tint, 0.6f));
    c.RoundedRect({-0.48f, -0.4f}, {0.48f, 0.4f}, 0.05f, Color{0.04f, 0.05f, 0.08f, 0.85f});
}

}  // namespace

void AddReceptacleArt(ArtTable& table) {
    table.insert({{"HoleRing", HoleRing},
                  {"BankNoMoneyGlow", BankNoMoneyGlow},
                  {"IncomeCircle", IncomeCircle},
                  {"IncomeBorder", IncomeBorder}});
}

}  // namespace engine::sdl
