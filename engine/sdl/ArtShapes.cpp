// Plain shapes, for anything that needs no look of its own: squares, discs, glows, rings, frames.

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

void Square(ArtCanvas& c, const ArtStyle& s) {
    c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, s.tint);
}

void Circle(ArtCanvas& c, const ArtStyle& s) {
    c.Disc({0, 0}, 0.5f, s.tint);
}

void Glow(ArtCanvas& c, const ArtStyle& s) {
    c.Glow({0, 0}, 0.5f, s.tint);
}

void Ring(ArtCanvas& c, const ArtStyle& s) {
    c.Ring({0, 0}, 0.4f, 0.5f, s.tint);
}

void Disc(ArtCanvas& c, const ArtStyle& s) {
    c.Disc({0, 0}, 0.5f, s.tint);
}

// Particles: a bright core in a soft halo.
void GlowDot(ArtCanvas& c, const ArtStyle& s) {
    // The halo's strength is a share of the tint's own alpha, so a fading particle loses halo and
    // core together: at alpha 0.5 the halo gets 0.225.
    c.Glow({0, 0}, 0.5f, WithAlpha(s.tint, 0.45f * s.tint.a));
    c.Disc({0, 0}, 0.17f, s.tint);
}

void Dot(ArtCanvas& c, const ArtStyle& s) {
    c.Disc({0, 0}, 0.2f, s.tint);
}

void Frame(ArtCanvas& c, const ArtStyle& s) {
    // The bars are placed by their centre lines, so e is half a width inside the square: 0.46,
    // which puts the outer edge at exactly 0.5.
    constexpr float w = 0.08f, e = 0.5f - w / 2;
    c.Segment({-0.5f, -e}, {0.5f, -e}, w, s.tint);
    c.Segment({-0.5f, e}, {0.5f, e}, w, s.tint);
    // The uprights stop at 0.42, the inner edge of the horizontal bars, so a translucent tint is
    // not laid twice in the corners.
    c.Segment({-e, -0.5f + w}, {-e, 0.5f - w}, w, s.tint);
    c.Segment({e, -0.5f + w}, {e, 0.5f - w}, w, s.tint);
}

void Triangle(ArtCanvas& c, const ArtStyle& s) {
    const Vector2 corners[3] = {{0, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
    c.Polygon(corners, 3, s.tint);
}

void Diamond(ArtCanvas& c, const ArtStyle& s) {
    const Vector2 corners[4] = {{0, 0.5f}, {0.5f, 0}, {0, -0.5f}, {-0.5f, 0}};
    c.Polygon(corners, 4, s.tint);
}

// Points up (+y).
void Arrow(ArtCanvas& c, const ArtStyle& s) {
    const Vector2 head[3] = {{0, 0.5f}, {0.35f, 0.05f}, {-0.35f, 0.05f}};
    c.Polygon(head, 3, s.tint);
    // The shaft runs up to 0.08, past the head's base at 0.05, so that no seam shows between them.
    c.Rect({-0.13f, -0.45f}, {0.13f, 0.08f}, s.tint);
}

}  // namespace

void AddShapeArt(ArtTable& table) {
    // A bare function becomes an entry with no loop and one frame, so these are all still art.
    // Inserting leaves a name that is already in the table as it was.
    table.insert({{"Square", Square},
                  {"White", Square},
                  {"Circle", Circle},
                  {"Glow", Glow},
                  {"Ring", Ring},
                  {"Dot", Dot},
                  {"Disc", Disc},
                  {"GlowDot", GlowDot},
                  {"Frame", Frame},
                  {"Triangle", Triangle},
                  {"Diamond", Diamond},
                  {"Arrow", Arrow}});
}

}  // namespace engine::sdl
