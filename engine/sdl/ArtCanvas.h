#pragma once
// What the procedural art draws on: shapes in a renderer's local units (a sprite is the square
// -0.5..0.5 on both axes), mapped to target pixels by an affine map. Filled shapes get a one-pixel
// soft edge so that they look smooth at any size. Buffers are reused between shapes.

#include <string_view>
#include <vector>

#include "engine/Mathf.h"
#include "engine/sdl/Affine2.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {

class TextPainter;

class ArtCanvas {
public:
    ArtCanvas(Painter& painter, TextPainter* text) : painter_(painter), text_(text) {}

    void SetMapping(const Affine2& mapping) { mapping_ = mapping; }
    const Affine2& mapping() const { return mapping_; }
    Painter& painter() { return painter_; }
    // Local units per target pixel: the width of a hairline.
    float PixelSize() const;

    // A convex polygon, corners in order (either way round).
    void Polygon(const Vector2* corners, int count, const Color& colour);
    void Rect(Vector2 min, Vector2 max, const Color& colour);
    void RoundedRect(Vector2 min, Vector2 max, float radius, const Color& colour);
    // A rectangle shaded from the bottom colour to the top one (no soft edge: for backgrounds).
    void VerticalGradient(Vector2 min, Vector2 max, const Color& bottom, const Color& top);
    void Disc(Vector2 centre, float radius, const Color& colour);
    void Ring(Vector2 centre, float innerRadius, float outerRadius, const Color& colour);
    // A soft light: full colour at the centre, fading to nothing at the radius.
    void Glow(Vector2 centre, float radius, const Color& colour);
    // A thick line with flat ends, its colour running from a to b.
    void Segment(Vector2 a, Vector2 b, float width, const Color& colourA, const Color& colourB);
    void Segment(Vector2 a, Vector2 b, float width, const Color& colour) {
        Segment(a, b, width, colour, colour);
    }
    // Single-line text centred on the point, height in local units; upright whatever the mapping.
    void Label(std::string_view text, Vector2 centre, float height, const Color& colour);

private:
    int CircleSegments(float radius) const;
    // A segment along a pixel row or column (pixel ends, half width in pixels) as filled boxes.
    void UprightSegment(Vector2 a, Vector2 b, bool vertical, float half, const Color& colourA,
                        const Color& colourB, float fade);
    // Fills the pixel-space contour in points_ as a fan with a soft outer edge.
    void FillContour(const Color& colour);

    Painter& painter_;
    TextPainter* text_;
    Affine2 mapping_;
    std::vector<Vector2> points_;  // contour in target pixels
};

// Colour helpers shared by the art.
Color WithAlpha(const Color& colour, float alpha);
Color Scaled(const Color& colour, float brightness);  // rgb times brightness, alpha kept
Color Mixed(const Color& a, const Color& b, float t);
// Towards white by t, alpha kept.
Color Lighter(const Color& colour, float t);

}  // namespace engine::sdl
