/*
 * Turns shapes given in local units into triangles, boxes and text for the painter. Points go
 * through mapping_ first, so soft edges and minimum line widths are worked out in target pixels;
 * the mapping must therefore be set before a shape is drawn. Polygons, rectangles and discs
 * collect their outline in the shared points_ buffer and hand it to FillContour, while rings,
 * glows, gradients and slanted lines write their own meshes. Each mesh reserves its vertices, then
 * indexes triangles from the returned base, so vertices must be added in exactly the order the
 * index arithmetic expects.
 */
#include "engine/sdl/ArtCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/TextPainter.h"

namespace engine::sdl {

namespace {

constexpr float kFeatherPixels = 1.0f;

// Lengths up to 1e-6 give the zero vector instead of a division by almost nothing; Segment tests
// for that result to drop lines without a direction.
Vector2 Unit(Vector2 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 1e-6f ? v / length : Vector2();
}

}  // namespace

Color WithAlpha(const Color& colour, float alpha) {
    return {colour.r, colour.g, colour.b, alpha};
}

Color Scaled(const Color& colour, float brightness) {
    return {colour.r * brightness, colour.g * brightness, colour.b * brightness, colour.a};
}

Color Mixed(const Color& a, const Color& b, float t) {
    return Color::Lerp(a, b, t);
}

// The blend's own alpha is discarded, so a translucent colour stays as translucent as it was.
Color Lighter(const Color& colour, float t) {
    return WithAlpha(Color::Lerp(colour, Color::white(), t), colour.a);
}

float ArtCanvas::PixelSize() const {
    const float scale = mapping_.Scale();
    return scale > 1e-6f ? 1.0f / scale : 1.0f;
}

// Grows with the radius in pixels: 32 pixels give 19 + 10 = 29 segments, and the cap of 72 is
// reached at about 104 pixels.
int ArtCanvas::CircleSegments(float radius) const {
    const float pixels = radius * mapping_.Scale();
    return std::clamp(static_cast<int>(pixels * 0.6f) + 10, 10, 72);
}

// The fan starts from the average of the corners, which lies inside any convex outline; a concave
// one could be filled wrongly. Fewer than three points or no alpha draws nothing.
void ArtCanvas::FillContour(const Color& colour) {
    const int n = static_cast<int>(points_.size());
    if (n < 3 || colour.a <= 0) return;
    Vector2 centre;
    for (const Vector2& p : points_) centre += p;
    centre /= static_cast<float>(n);

    const Color edge = WithAlpha(colour, 0);
    const int base = painter_.Reserve(1 + 2 * n);
    painter_.Vertex(centre, colour);
    for (const Vector2& p : points_) {
        painter_.Vertex(p, colour);
        // The outer point keeps the colour and loses only its alpha, so the edge fades without
        // changing hue. It is pushed away from the centre, not square to the side.
        painter_.Vertex(p + Unit(p - centre) * kFeatherPixels, edge);
    }
    for (int i = 0; i < n; ++i) {
        // Wraps the last point to the first to close the outline: with n = 4 and i = 3, inner is
        // base + 7 and nextInner is base + 1.
        const int j = (i + 1) % n;
        const int inner = base + 1 + 2 * i, outer = inner + 1;
        const int nextInner = base + 1 + 2 * j, nextOuter = nextInner + 1;
        painter_.Triangle(base, inner, nextInner);
        painter_.Triangle(inner, outer, nextOuter);
        painter_.Triangle(inner, nextOuter, nextInner);
    }
}

void ArtCanvas::Polygon(const Vector2* corners, int count, const Color& colour) {
    points_.clear();
    for (int i = 0; i < count; ++i) points_.push_back(mapping_.Apply(corners[i]));
    FillContour(colour);
}

void ArtCanvas::Rect(Vector2 min, Vector2 max, const Color& colour) {
    const Vector2 corners[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    Polygon(corners, 4, colour);
}

void ArtCanvas::RoundedRect(Vector2 min, Vector2 max, float radius, const Color& colour) {
    // At most half the shorter side, so that opposite arcs cannot cross: a 1 by 0.4 rectangle
    // asked for 0.3 gets 0.2.
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) / 2);
    const int steps = std::max(2, CircleSegments(radius) / 4);
    const Vector2 centres[4] = {{max.x - radius, min.y + radius},
                                {max.x - radius, max.y - radius},
                                {min.x + radius, max.y - radius},
                                {min.x + radius, min.y + radius}};
    points_.clear();
    for (int corner = 0; corner < 4; ++corner) {
        for (int s = 0; s <= steps; ++s) {
            // Corner 0 sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and so on, which must
            // match the order of centres. Both ends of each arc are included, and the straight
            // sides come from joining one arc's end to the next one's start.
            const float angle =
                (static_cast<float>(corner) - 1 + static_cast<float>(s) / steps) * Mathf::PI / 2;
            const Vector2 local = centres[corner] + Vector2(std::cos(angle), std::sin(angle)) * radius;
            points_.push_back(mapping_.Apply(local));
        }
    }
    FillContour(colour);
}

void ArtCanvas::VerticalGradient(Vector2 min, Vector2 max, const Color& bottom, const Color& top) {
    const int base = painter_.Reserve(4);
    painter_.Vertex(mapping_.Apply(min), bottom);
    painter_.Vertex(mapping_.Apply({max.x, min.y}), bottom);
    painter_.Vertex(mapping_.Apply(max), top);
    painter_.Vertex(mapping_.Apply({min.x, max.y}), top);
    painter_.Triangle(base, base + 1, base + 2);
    painter_.Triangle(base, base + 2, base + 3);
}

void ArtCanvas::Disc(Vector2 centre, float radius, const Color& colour) {
    const int n = CircleSegments(radius);
    points_.clear();
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        points_.push_back(mapping_.Apply(centre + Vector2(std::cos(angle), std::sin(angle)) * radius));
    }
    FillContour(colour);
}

void ArtCanvas::Ring(Vector2 centre, float innerRadius, float outerRadius, const Color& colour) {
    if (colour.a <= 0 || outerRadius <= innerRadius) return;
    // The outer radius sets the count for both edges, so that they pair up point for point.
    const int n = CircleSegments(outerRadius);
    const Vector2 middle = mapping_.Apply(centre);
    const Color edge = WithAlpha(colour, 0);
    // Four vertices per step, from inside out: inner feather, inner edge, outer edge, outer feather.
    const int base = painter_.Reserve(4 * n);
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        const Vector2 dir(std::cos(angle), std::sin(angle));
        const Vector2 inner = mapping_.Apply(centre + dir * innerRadius);
        const Vector2 outer = mapping_.Apply(centre + dir * outerRadius);
        // Both feathers use this one direction: with radii of 15 and 20 pixels, alpha is zero at
        // 14, full from 15 to 20 and zero again at 21.
        const Vector2 out = Unit(outer - middle) * kFeatherPixels;
        painter_.Vertex(inner - out, edge);
        painter_.Vertex(inner, colour);
        painter_.Vertex(outer, colour);
        painter_.Vertex(outer + out, edge);
    }
    for (int i = 0; i < n; ++i) {
        const int a = base + 4 * i, b = base + 4 * ((i + 1) % n);
        // Three bands per step: inner feather, solid ring, outer feather.
        for (int k = 0; k < 3; ++k) {
            painter_.Triangle(a + k, a + k + 1, b + k + 1);
            painter_.Triangle(a + k, b + k + 1, b + k);
        }
    }
}

void ArtCanvas::Glow(Vector2 centre, float radius, const Color& colour) {
    if (colour.a <= 0 || radius <= 0) return;
    // A bright middle and a long faint tail read as light rather than as a disc.
    constexpr float kStops[3] = {0.0f, 0.35f, 1.0f};
    // At a radius of 100 pixels, alpha falls to 0.4 of the colour's at 35 pixels and to zero at
    // 100, so no feather is needed. The first stop is the single centre vertex, hence the loop
    // below starting at 1.
    constexpr float kAlphas[3] = {1.0f, 0.4f, 0.0f};
    const int n = CircleSegments(radius);
    const int base = painter_.Reserve(1 + 2 * n);
    painter_.Vertex(mapping_.Apply(centre), colour);
    for (int i = 0; i < n; ++i) {
        const float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        const Vector2 dir(std::cos(angle), std::sin(angle));
        for (int s = 1; s < 3; ++s)
            painter_.Vertex(mapping_.Apply(centre + dir * (radius * kStops[s])),
                            WithAlpha(colour, colour.a * kAlphas[s]));
    }
    for (int i = 0; i < n; ++i) {
        const int a = base + 1 + 2 * i, b = base + 1 + 2 * ((i + 1) % n);
        painter_.Triangle(base, a, b);
        painter_.Triangle(a, a + 1, b + 1);
        painter_.Triangle(a, b + 1, b);
    }
}

void ArtCanvas::Segment(Vector2 a, Vector2 b, float width, const Color& colourA, const Color& colourB) {
    const Vector2 pa = mapping_.Apply(a), pb = mapping_.Apply(b);
    const Vector2 along = Unit(pb - pa);
    if (along == Vector2()) return;
    const Vector2 localNormal = Unit(Vector2(a.y - b.y, b.x - a.x));
    // The mapped length of a unit normal is the pixels per local unit across the line, so a
    // stretched mapping gives the right thickness: 20 pixels per unit and a width of 0.1 make half
    // = 1.
    const Vector2 pixelNormal = mapping_.ApplyVector(localNormal);
    float half = std::sqrt(pixelNormal.x * pixelNormal.x + pixelNormal.y * pixelNormal.y) * width / 2;
    // Lines thinner than a pixel stay one pixel wide and fade instead.
    float fade = 1;
    if (half < 0.5f) {
        fade = std::max(half * 2, 0.0f);
        half = 0.5f;
    }
    const Vector2 n(-along.y, along.x);
    // Lines along a row or column go out as plain boxes, with no feather at their sides.
    if (std::fabs(along.x) < 1e-3f || std::fabs(along.y) < 1e-3f) {
        UprightSegment(pa, pb, std::fabs(along.x) < 1e-3f, half, colourA, colourB, fade);
        return;
    }
    const Color ca = WithAlpha(colourA, colourA.a * fade), cb = WithAlpha(colourB, colourB.a * fade);
    const Color ea = WithAlpha(colourA, 0), eb = WithAlpha(colourB, 0);
    const float offsets[4] = {-half - kFeatherPixels, -half, half, half + kFeatherPixels};
    const Color* colours[2][4] = {{&ea, &ca, &ca, &ea}, {&eb, &cb, &cb, &eb}};
    const int base = painter_.Reserve(8);
    for (int k = 0; k < 4; ++k) painter_.Vertex(pa + n * offsets[k], *colours[0][k]);
    for (int k = 0; k < 4; ++k) painter_.Vertex(pb + n * offsets[k], *colours[1][k]);
    // Vertices 0 to 3 lie across end a and 4 to 7 across end b; the three strips between them are
    // feather, core, feather.
    for (int k = 0; k < 3; ++k) {
        painter_.Triangle(base + k, base + k + 1, base + 4 + k + 1);
        painter_.Triangle(base + k, base + 4 + k + 1, base + 4 + k);
    }
}

void ArtCanvas::UprightSegment(Vector2 a, Vector2 b, bool vertical, float half, const Color& colourA,
                               const Color& colourB, float fade) {
    // Pieces of one colour each, enough that a colour change reads as smooth.
    const int pieces =
        colourA == colourB ? 1 : std::clamp(static_cast<int>(Vector2::Distance(a, b) / 4), 1, 16);
    // A 40 pixel line with two colours makes 10 pieces, each in the colour at its own middle.
    // Pieces meet end to end and are widened only across the line, so translucent ones do not
    // overlap and darken.
    for (int i = 0; i < pieces; ++i) {
        const Vector2 from = Vector2::Lerp(a, b, static_cast<float>(i) / pieces);
        const Vector2 to = Vector2::Lerp(a, b, static_cast<float>(i + 1) / pieces);
        const Color colour = Color::Lerp(colourA, colourB, (i + 0.5f) / pieces);
        const Vector2 widen = vertical ? Vector2(half, 0) : Vector2(0, half);
        // The line may run either way, so the corners are sorted to keep the box's width and
        // height from going negative.
        const Vector2 low(std::min(from.x, to.x), std::min(from.y, to.y));
        const Vector2 high(std::max(from.x, to.x), std::max(from.y, to.y));
        const Vector2 min = low - widen, max = high + widen;
        painter_.FillRect({min.x, min.y, max.x - min.x, max.y - min.y}, WithAlpha(colour, colour.a * fade));
    }
}

void ArtCanvas::Label(std::string_view text, Vector2 centre, float height, const Color& colour) {
    // A canvas may be made without a text painter; its labels are then skipped.
    if (!text_ || text.empty()) return;
    const float pixels = height * mapping_.Scale();
    // Only the centre is mapped and the size is rounded to whole pixels, so a turn in the mapping
    // moves the text without rotating it.
    text_->DrawLine(text, static_cast<int>(std::lround(pixels)), mapping_.Apply(centre), colour);
}

}  // namespace engine::sdl
