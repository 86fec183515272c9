// Receptacle displays: the rings of the holes that energy balls fill in banks, price slots and
// turret muzzles.

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

// An empty hole: a dark well with a rim in the sprite's colour.
void HoleRing(ArtCanvas& c, const ArtStyle& s) {
    c.Disc({0, 0}, 0.42f, WithAlpha(Scaled(s.tint, 0.35f), s.tint.a));
    c.Disc({0, 0}, 0.3f, WithAlpha(Color{0.04f, 0.05f, 0.08f, 1}, s.tint.a));
}

}  // namespace

void AddReceptacleArt(ArtTable& table) {
    table.insert({{"HoleRing", HoleRing}});
}

}  // namespace engine::sdl
