// The arena's blocks seen from above: floor cells, walls, bases, shops and their price holes,
// reactors, fuel nodes, pipes, spawn squares and no-build zones. Team colour is the tint; the
// accent (a mesh's highlight colour, else the tint) lights cores and edges.

#include <algorithm>
#include <cmath>

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

const Color kFloor{0.11f, 0.12f, 0.15f, 1};
const Color kFloorLine{0.17f, 0.19f, 0.23f, 1};
const Color kSteel{0.22f, 0.24f, 0.28f, 1};
const Color kHole{0.05f, 0.05f, 0.07f, 1};

// 0..1 and back once over the loop.
float Pulse(float phase) {
    // Phase 0 gives 0.5, 0.25 gives 1, 0.75 gives 0, and phase 1 matches phase 0, so whatever it
    // drives loops without a jump.
    return 0.5f + 0.5f * std::sin(2 * Mathf::PI * phase);
}

void Floor(ArtCanvas& c, const ArtStyle& s) {
    const Color base = Mixed(kFloor, s.tint, 0.06f);
    c.VerticalGradient({-0.5f, -0.5f}, {0.5f, 0.5f}, Scaled(base, 0.9f), base);
    const float line = 0.04f;
    // Lines run along the lower and left edges only; the neighbouring cells supply the other two,
    // so a grid of cells gets single lines, not double ones.
    c.Rect({-0.5f, -0.5f}, {0.5f, -0.5f + line}, Mixed(kFloorLine, s.tint, 0.06f));
    c.Rect({-0.5f, -0.5f}, {-0.5f + line, 0.5f}, Mixed(kFloorLine, s.tint, 0.06f));
}

// The arena's whole floor in one piece: cells of the plain floor, tiles.x across and tiles.y up.
void VolumeFloor(ArtCanvas& c, const ArtStyle& s) {
    const Color base = Mixed(kFloor, s.tint, 0.06f);
    c.VerticalGradient({-0.5f, -0.5f}, {0.5f, 0.5f}, Scaled(base, 0.85f), base);
    // The lower limit of 1 keeps the divisions below defined: a tile count of 0 gives one plain
    // cell with no inner lines. The upper limit bounds the number of segments drawn.
    const int across = std::clamp(static_cast<int>(std::lround(s.tiles.x)), 1, 256);
    const int up = std::clamp(static_cast<int>(std::lround(s.tiles.y)), 1, 256);
    const Color line = Mixed(kFloorLine, s.tint, 0.06f);
    const float width = 0.04f;
    for (int i = 1; i < across; ++i) {
        const float x = -0.5f + static_cast<float>(i) / static_cast<float>(across);
        // The unit square stands for the whole floor, so the width is divided by the cell count to
        // stay 0.04 of one cell, as in Floor. With 10 cells across, a line is 0.004 of the square.
        c.Segment({x, -0.5f}, {x, 0.5f}, width / static_cast<float>(across), line);
    }
    for (int j = 1; j < up; ++j) {
        const float y = -0.5f + static_cast<float>(j) / static_cast<float>(up);
        c.Segment({-0.5f, y}, {0.5f, y}, width / static_cast<float>(up), line);
    }
}

// The frame round the arena floor (the floor covers its middle).
void VolumeBorder(ArtCanvas& c, const ArtStyle& s) {
    const Color steel = Mixed(kSteel, s.tint, 0.1f);
    c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, Scaled(steel, 0.7f));
    c.Rect({-0.49f, -0.49f}, {0.49f, 0.49f}, steel);
}

void Border(ArtCanvas& c, const ArtStyle& s) {
    c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, Mixed(kSteel, s.tint, 0.1f));
    c.Rect({-0.42f, -0.42f}, {0.42f, 0.42f}, Scaled(Mixed(kSteel, s.tint, 0.1f), 0.8f));
}

void Wall(ArtCanvas& c, const ArtStyle& s) {
    // The shadow reaches 0.04 below the block and 0.01 past its sides. Its alpha follows the
    // tint's, so it fades together with a translucent wall.
    c.RoundedRect({-0.47f, -0.5f}, {0.47f, 0.44f}, 0.08f, WithAlpha(Color::black(), 0.35f * s.tint.a));
    c.RoundedRect({-0.46f, -0.46f}, {0.46f, 0.46f}, 0.08f, Scaled(s.tint, 0.55f));
    // The face sits off centre: the dark block shows 0.12 below it but only 0.06 above, which
    // makes the wall look raised.
    c.RoundedRect({-0.38f, -0.34f}, {0.38f, 0.4f}, 0.06f, s.tint);
    c.Rect({-0.3f, 0.3f}, {0.3f, 0.36f}, Lighter(s.accent, 0.45f));
}

void Base(ArtCanvas& c, const ArtStyle& s) {
    c.RoundedRect({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.12f, Scaled(s.tint, 0.45f));
    c.RoundedRect({-0.42f, -0.42f}, {0.42f, 0.42f}, 0.1f, s.tint);
    c.RoundedRect({-0.3f, -0.3f}, {0.3f, 0.3f}, 0.08f, Scaled(s.tint, 0.35f));
    // The factor stays between 0.75 and 1, so the glow's alpha swings from 0.6 to 0.8 of the
    // tint's and the core never goes dark.
    const float glow = 0.75f + 0.25f * Pulse(s.phase);
    c.Glow({0, 0}, 0.42f, WithAlpha(Lighter(s.accent, 0.3f), 0.8f * glow * s.tint.a));
    c.Disc({0, 0}, 0.14f, Lighter(s.accent, 0.55f));
    for (const Vector2 corner :
         {Vector2{-0.36f, -0.36f}, Vector2{0.36f, -0.36f}, Vector2{0.36f, 0.36f}, Vector2{-0.36f, 0.36f}})
        c.Disc(corner, 0.035f, Lighter(s.accent, 0.6f));
}

void Shop(ArtCanvas& c, const ArtStyle& s) {
    c.RoundedRect({-0.48f, -0.48f}, {0.48f, 0.48f}, 0.1f, Mixed(kSteel, s.tint, 0.25f));
    c.RoundedRect({-0.38f, -0.16f}, {0.38f, 0.38f}, 0.06f, Scaled(Mixed(kSteel, s.tint, 0.2f), 0.55f));
    c.Rect({-0.42f, -0.4f}, {0.42f, -0.28f}, s.tint);
    c.Rect({-0.3f, 0.26f}, {0.3f, 0.3f}, WithAlpha(Lighter(s.accent, 0.5f), 0.6f * s.tint.a));
}

void Reactor(ArtCanvas& c, const ArtStyle& s) {
    Vector2 hexagon[6];
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts corners at the top and bottom and flat sides at the left and
        // right.
        const float a = Mathf::PI / 6 + static_cast<float>(i) * Mathf::PI / 3;
        hexagon[i] = {0.5f * std::cos(a), 0.5f * std::sin(a)};
    }
    c.Polygon(hexagon, 6, Scaled(s.tint, 0.5f));
    // The corners are shrunk in place to a radius of 0.4, so the dark outer hexagon must be drawn
    // before this; what remains of it is the rim.
    for (Vector2& p : hexagon) p *= 0.8f;
    c.Polygon(hexagon, 6, s.tint);
    c.Disc({0, 0}, 0.27f, WithAlpha(kHole, s.tint.a));
    // Three vanes turning a third of a turn per loop round the core.
    for (int i = 0; i < 3; ++i) {
        // At phase 0 the vanes stand at 0, 120 and 240 degrees, and at phase 1 at 120, 240 and
        // 360. As they look alike, that is the same picture and the loop has no seam.
        const float a = (s.phase + static_cast<float>(i)) * 2 * Mathf::PI / 3;
        const Vector2 dir(std::cos(a), std::sin(a));
        c.Segment(dir * 0.12f, dir * 0.25f, 0.06f, Scaled(s.accent, 0.8f));
    }
    c.Glow({0, 0}, 0.3f, WithAlpha(Lighter(s.accent, 0.4f), (0.5f + 0.3f * Pulse(s.phase)) * s.tint.a));
}

// The count must not exceed 3, the size of the tables of spots and sizes.
void DrawCrystals(ArtCanvas& c, const ArtStyle& s, int count) {
    const Color gem{0.55f, 0.95f, 0.45f, 1};
    const Color colour = WithAlpha(gem * s.tint, s.tint.a);
    c.Glow({0, 0}, 0.5f, WithAlpha(colour, 0.45f * s.tint.a));
    const Vector2 spots[3] = {{0, 0.02f}, {-0.18f, -0.1f}, {0.18f, -0.08f}};
    const float sizes[3] = {0.3f, 0.2f, 0.2f};
    // Counting down paints the large middle gem, index 0, last and so in front of the smaller
    // ones. A count of 2 draws the left gem, then the middle one.
    for (int i = count - 1; i >= 0; --i) {
        const Vector2 at = count == 1 ? Vector2() : spots[i];
        const float h = sizes[count == 1 ? 0 : i], w = h * 0.55f;
        const Vector2 gemShape[4] = {at + Vector2(0, h), at + Vector2(w, 0), at + Vector2(0, -h * 0.8f),
                                     at + Vector2(-w, 0)};
        c.Polygon(gemShape, 4, colour);
        // The lighter triangle covers the upper right quarter of the gem, from tip to right corner
        // to centre.
        const Vector2 facet[3] = {at + Vector2(0, h), at + Vector2(w, 0), at};
        c.Polygon(facet, 3, Lighter(colour, 0.5f));
    }
}

void FuelNode(ArtCanvas& c, const ArtStyle& s) {
    DrawCrystals(c, s, 1);
}
void FuelNodeSuper(ArtCanvas& c, const ArtStyle& s) {
    DrawCrystals(c, s, 2);
}
void FuelNodeUltra(ArtCanvas& c, const ArtStyle& s) {
    DrawCrystals(c, s, 3);
}

// Runs along local x across the whole cell, so that pipes in a row join up.
void Pipe(ArtCanvas& c, const ArtStyle& s) {
    c.Segment({-0.5f, 0}, {0.5f, 0}, 0.34f, Scaled(s.tint, 0.45f));
    c.Segment({-0.5f, 0}, {0.5f, 0}, 0.24f, s.tint);
    c.Segment({-0.5f, 0.04f}, {0.5f, 0.04f}, 0.05f, Lighter(s.accent, 0.45f));
}

void PipeJunction(ArtCanvas& c, const ArtStyle& s) {
    // The radius of 0.22 exceeds half the pipe's width, 0.17, so a junction drawn over pipe ends
    // hides where they meet.
    c.Disc({0, 0}, 0.22f, Scaled(s.tint, 0.45f));
    c.Disc({0, 0}, 0.16f, s.tint);
    c.Disc({0, 0}, 0.06f, Lighter(s.accent, 0.6f));
}

void SpawnSquare(ArtCanvas& c, const ArtStyle& s) {
    c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, WithAlpha(s.tint, 0.15f * s.tint.a));
    c.Ring({0, 0}, 0.3f, 0.36f, WithAlpha(s.tint, 0.6f * s.tint.a));
}

void ExclusionZone(ArtCanvas& c, const ArtStyle& s) {
    c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, WithAlpha(s.tint, 0.12f * s.tint.a));
    // Diagonal hatching, y = x + k, cut to the square.
    for (float k = -0.75f; k < 0.8f; k += 0.25f) {
        // Limits x so that both x and x + k stay within half a unit of the centre. For k = 0.5 the
        // stripe runs from x -0.5 to 0, ending at the top edge; for k = -0.5 it runs from 0 to
        // 0.5, starting at the bottom edge.
        const float x0 = std::fmax(-0.5f, -0.5f - k), x1 = std::fmin(0.5f, 0.5f - k);
        if (x1 - x0 > 0.05f)
            c.Segment({x0, x0 + k}, {x1, x1 + k}, 0.04f, WithAlpha(s.tint, 0.35f * s.tint.a));
    }
}

}  // namespace

// ArtBaker shares pictures by draw function, tint, accent, amount, frame, tiles and mapping, so a
// function here should depend on no other style field, or one caller's picture would be shown to
// another. Art should also stay within half a unit of the centre, because a picture has only one
// spare pixel beyond that square. Base and Reactor are the entries that read the phase, and they
// alone carry extra loop values.
void AddArenaArt(ArtTable& table) {
    table.insert({{"Floor", Floor},
                  {"VolumeFloor", VolumeFloor},
                  {"VolumeBorder", VolumeBorder},
                  {"Border", Border},
                  {"Wall", Wall},
                  {"Base", {Base, 2.4f, 24}},
                  {"Shop", Shop},
                  {"Reactor", {Reactor, 2.4f, 36}},
                  {"FuelNode", FuelNode},
                  {"FuelNodeSuper", FuelNodeSuper},
                  {"FuelNodeUltra", FuelNodeUltra},
                  {"Pipe", Pipe},
                  {"PipeJunction", PipeJunction},
                  {"SpawnSquare", SpawnSquare},
                  {"ExclusionZone", ExclusionZone}});
}

}  // namespace engine::sdl
