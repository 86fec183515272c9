/*
 * Draws each kind of gathered item through a camera's view, and computes a fingerprint of what
 * that drawing would read. For sprites, meshes, skeletons and lights, a look function first turns
 * the component into an ArtLook, or reports that nothing shows; drawing and fingerprinting both
 * start from that same look, so they cannot disagree about it. Lines and text meshes have
 * fingerprint functions of their own, which must follow what their drawing reads. DrawItemThrough
 * and LookOf are the two entry points that choose by item kind.
 */
#include "engine/sdl/RendererDraw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/RendererEffects.h"
#include "engine/RendererFigures.h"
#include "engine/RendererLines.h"
#include "engine/Transform.h"
#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtDraw.h"
#include "engine/sdl/ArtRegistry.h"
#include "engine/sdl/CameraView.h"
#include "engine/sdl/Painter.h"
#include "engine/sdl/TextPainter.h"

namespace engine::sdl {

namespace {

// Across a light's pool at most, in world units.
constexpr float kWidestLightPool = 3;

// A text mesh's line height in world units at font size 0 and character size 1.
constexpr float kTextMeshDefaultSize = 13;

// The view is flat, so depth is simply dropped.
Vector2 Flat(const Vector3& v) {
    return {v.x, v.y};
}

// White is the neutral tint: multiplying by it leaves a colour as it was.
Color MaterialTint(const Material& material) {
    return material.HasProperty("_Color") ? material.GetColor("_Color") : Color::white();
}

// What a sprite, mesh or figure shows: its art and style through the pixel mapping. Drawing it
// reads nothing else (besides the time, for moving art).
struct ArtLook {
    ArtStyle style;
    Affine2 mapping;
    // The clock its moving art follows when not the scene's.
    std::optional<float> clock;
};

// The art at the renderer's transform, if a unit around it can show.
bool LookAt(const Transform& transform, bool flipX, bool flipY, const ArtStyle& style, const CameraView& view,
            ArtLook& look) {
    // The axes are the images of one unit across and one unit up. The corners of a unit square
    // centred on the origin lie at half of one axis plus or minus half of the other, so never
    // further away than the longer axis, which makes it a sufficient reach for the visibility
    // test.
    Affine2 local = WorldAffine(transform);
    const float reach = std::max(local.ax.magnitude(), local.ay.magnitude());
    if (!view.Sees(local.origin, reach)) return false;
    // Turning an axis round does not change its length, so flipping can wait until the visibility
    // test has passed.
    if (flipX) local.ax = -local.ax;
    if (flipY) local.ay = -local.ay;
    // Applied from the inside out: art to world first, then world to pixels.
    look = {style, view.worldToPixel.After(local), std::nullopt};
    return true;
}

// Fills the look and returns true, or returns false when there is nothing to draw, in which case
// the look must not be used. The other look functions keep the same contract.
bool SpriteLook(const SpriteRenderer& sprite, const CameraView& view, ArtLook& look) {
    // No sprite, nothing to show.
    if (sprite.sprite.empty() || sprite.color.a <= 0) return false;
    const ArtStyle style{sprite.sprite, sprite.color, sprite.color, 1, 0};
    return LookAt(sprite.transform(), sprite.flipX, sprite.flipY, style, view, look);
}

bool MeshLook(const MeshRenderer& mesh, const CameraView& view, ArtLook& look) {
    if (mesh.mesh.empty()) return false;
    const Material& m = mesh.material;
    ArtStyle style{mesh.mesh, Color::white(), Color::white(), 1, 0};
    // "_Color0" wins over "_Color", and white is used when neither is set. Without "_Color1" the
    // accent repeats the tint, before any fade, so the fade below reaches each of them once.
    if (m.HasProperty("_Color0"))
        style.tint = m.GetColor("_Color0");
    else
        style.tint = MaterialTint(m);
    style.accent = m.HasProperty("_Color1") ? m.GetColor("_Color1") : style.tint;
    if (m.HasProperty("_fade")) {
        // The fade scales both alphas: a fade of 0.5 turns an alpha of 0.8 into 0.4. It comes
        // before the alpha test, so a mesh faded to 0 is dropped there.
        const float fade = Mathf::Clamp01(m.GetFloat("_fade"));
        style.tint.a *= fade;
        style.accent.a *= fade;
    }
    if (m.HasProperty("_Float0")) style.amount = m.GetFloat("_Float0");
    if (m.HasProperty("_MainTex_ScaleX")) style.tiles.x = m.GetFloat("_MainTex_ScaleX");
    if (m.HasProperty("_MainTex_ScaleY")) style.tiles.y = m.GetFloat("_MainTex_ScaleY");
    if (style.tint.a <= 0 && style.accent.a <= 0) return false;
    return LookAt(mesh.transform(), false, false, style, view, look);
}

bool SkeletonLook(const SkeletonFigure& figure, const CameraView& view, ArtLook& look) {
    if (figure.skeleton.empty()) return false;
    // A figure playing an animation shows the art of that pose ("skeleton/animation") when there
    // is one, its loop following the track's own clock, so a new animation starts at its start.
    const SkeletonFigure::Track* track = figure.GetTrack(0);
    static std::string posed;  // reused: no allocation per figure and frame; read at once
    if (track) {
        posed.assign(figure.skeleton).append(1, '/').append(track->animation);
        // Without art for the pose, clearing the track brings back both the plain skeleton's art
        // and the scene's clock.
        if (!ArtRegistry::Find(posed)) track = nullptr;
    }
    const ArtStyle style{track ? std::string_view(posed) : std::string_view(figure.skeleton), figure.color,
                         figure.darkColor, 1, 0};
    if (!LookAt(figure.transform(), figure.flipX, false, style, view, look)) return false;
    if (track) look.clock = track->time;
    return true;
}

// The shared path of the art renderers: lookOf decides whether and how the renderer shows, and
// DrawArt draws the result.
template <class R, class LookOf>
void DrawLooked(DrawContext& context, const R& renderer, const CameraView& view, LookOf lookOf) {
    ArtLook look;
    if (!lookOf(renderer, view, look)) return;
    if (!look.clock) {
        DrawArt(context, look.style, look.mapping);
        return;
    }
    // The same canvas, baker and text painter, with only the time replaced, so the caller's
    // context keeps the scene's clock for the items that follow.
    DrawContext clocked{context.canvas, context.baker, context.text, *look.clock};
    DrawArt(clocked, look.style, look.mapping);
}

// Hashes what a look's drawing reads.
class Fingerprint {
public:
    // Each step can be undone (an exclusive or, a product with an odd number, a shifted exclusive
    // or), so two different values added to the same state never give the same state. The order of
    // adding matters too.
    void Add(std::uint64_t bits) {
        hash_ = (hash_ ^ bits) * 0x9e3779b97f4a7c15ull;
        hash_ ^= hash_ >> 29;  // the product's high bits into the low ones
    }
    // Hashes the exact bits, so even the smallest change counts. 0.0 and -0.0 compare equal but
    // hash differently.
    void Add(float f) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(f)}); }
    void Add(Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const Color& c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
    void Add(const Affine2& a) {
        Add(a.origin);
        Add(a.ax);
        Add(a.ay);
    }
    void Add(std::string_view text) {
        // The length goes first so that neighbouring texts cannot run together: "ab" then "c" adds
        // 2, a, b, 1, c, while "a" then "bc" adds 1, a, 2, b, c.
        Add(std::uint64_t{text.size()});
        for (const char c : text) Add(std::uint64_t{static_cast<unsigned char>(c)});
    }
    // Never 0, which stands for "changes every frame".
    std::uint64_t value() const { return hash_ | 1; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

// Hashes the look that DrawLooked would draw. A field added to the look or its style has to be
// added here as well, or changes to it will not show in the fingerprint.
template <class R, class LookOf>
std::uint64_t ArtFingerprint(const R& renderer, const CameraView& view, float time, LookOf lookOf) {
    ArtLook look;
    Fingerprint print;
    // Nothing has been added yet, so whatever is hidden gets the same constant value and stays
    // unchanged for as long as it is hidden.
    if (!lookOf(renderer, view, look)) return print.value();  // draws nothing
    const ArtStyle& style = look.style;
    print.Add(style.name);
    print.Add(style.tint);
    print.Add(style.accent);
    print.Add(style.amount);
    print.Add(style.phase);
    print.Add(style.tiles);
    print.Add(look.mapping);
    const ArtEntry* entry = ArtRegistry::Find(style.name);
    const float clock = look.clock.value_or(time);
    // The frame is hashed, not the time, so moving art changes its fingerprint only when it
    // reaches another frame. A name without an entry gets a fixed marker instead.
    print.Add(std::uint64_t{entry ? static_cast<std::uint32_t>(entry->FrameAt(clock)) : 0xffffffffu});
    return print.value();
}

struct StrokePoint {
    float width;
    Color colour;
};

// Consecutive points as strokes. styleAt(i, fraction) gives the width and colour at point i,
// fraction being how far along the whole length it lies (0..1).
template <class PointAt, class StyleAt>
void Stroke(DrawContext& context, int count, PointAt pointAt, StyleAt styleAt) {
    ArtCanvas& canvas = context.canvas;
    const Affine2 mapping = canvas.mapping();  // a join dot drawn as shapes would change it
    // The whole length is needed before the first fraction can be given, hence two walks over the
    // points. With stretches of 3 and 1 the total is 4, and the points lie at 0, 0.75 and 1.
    float total = 0;
    for (int i = 0; i + 1 < count; ++i) total += Vector2::Distance(pointAt(i), pointAt(i + 1));
    float walked = 0;
    StrokePoint from = styleAt(0, 0.0f);
    for (int i = 0; i + 1 < count; ++i) {
        const Vector2 a = pointAt(i), b = pointAt(i + 1);
        walked += Vector2::Distance(a, b);
        // When all points coincide there is no length to divide by, and each point after the first
        // counts as the end.
        const StrokePoint to = styleAt(i + 1, total > 0 ? walked / total : 1.0f);
        // A segment has one width, the mean of its ends (2 and 4 give 3), while its colour runs
        // from one end to the other.
        const float width = (from.width + to.width) / 2;
        canvas.Segment(a, b, width, from.colour, to.colour);
        // Round joins fill the notches of thick opaque strokes; on translucent ones they would
        // show as darker knots.
        if (const float across = width * mapping.Scale(); i > 0 && from.colour.a >= 0.99f && across > 3) {
            // The dot is placed and sized in pixels, unlike the segment, so the point goes through
            // the mapping first. A width of 0.2 at 20 pixels a unit is 4 across, enough for a join
            // of radius 2.
            DrawDot(context, "Disc", mapping.Apply(a), across / 2, from.colour);
            canvas.SetMapping(mapping);
        }
        from = to;
    }
}

// World-space points need only the camera's mapping; others go through the line's own transform
// first.
Affine2 LineMapping(const LineRenderer& line, const CameraView& view) {
    return line.useWorldSpace ? view.worldToPixel : view.worldToPixel.After(WorldAffine(line.transform()));
}

// What DrawLine reads.
std::uint64_t LineFingerprint(const LineRenderer& line, const CameraView& view) {
    Fingerprint print;
    const int count = line.positionCount();
    if (count < 2) return print.value();
    print.Add(LineMapping(line, view));
    print.Add(MaterialTint(line.material));
    // The type is spelled out because a bool converts equally well to the integer and the float
    // overload, which would make the call ambiguous.
    print.Add(std::uint64_t{line.loop});
    print.Add(line.startWidth);
    print.Add(line.endWidth);
    print.Add(line.widthMultiplier);
    print.Add(line.startColor);
    print.Add(line.endColor);
    for (int i = 0; i < count; ++i) print.Add(Flat(line.positions[static_cast<std::size_t>(i)]));
    return print.value();
}

// Works out the style and place for both drawing and fingerprinting, and returns false when the
// text would not show.
bool TextMeshLook(const TextMesh& mesh, const CameraView& view, TextStyle& style, Vector2& at) {
    if (mesh.text.empty() || mesh.color.a <= 0) return false;
    const Affine2 mapping = view.worldToPixel.After(WorldAffine(mesh.transform()));
    // Character size 0.5 at font size 20 gives 0.5 * 20 / 10 = 1 unit, or 32 pixels at a scale of
    // 32. A font size of 0 or less uses the default in its place.
    const float size = mesh.characterSize *
                       (mesh.fontSize > 0 ? static_cast<float>(mesh.fontSize) : kTextMeshDefaultSize) / 10;
    style.pixelSize = static_cast<int>(std::lround(size * mapping.Scale()));
    // Tested after rounding: 2.4 pixels become 2 and are skipped, 2.5 become 3 and are drawn.
    if (style.pixelSize < 3) return false;
    style.rich = true;
    style.anchor = mesh.anchor;
    style.colour = mesh.color;
    style.angle = mapping.AngleDegrees();
    at = mapping.origin;
    return true;
}

std::uint64_t TextMeshFingerprint(const TextMesh& mesh, const CameraView& view) {
    Fingerprint print;
    TextStyle style;
    Vector2 at;
    if (!TextMeshLook(mesh, view, style, at)) return print.value();
    print.Add(mesh.text);
    // Packs three values into one word without overlap: the pixel size in the upper 32 bits, the
    // rich flag in bit 0 and the anchor just above it.
    print.Add(std::uint64_t{static_cast<std::uint32_t>(style.pixelSize)} << 32 |
              static_cast<std::uint32_t>(style.anchor) << 1 | style.rich);
    print.Add(style.colour);
    print.Add(style.angle);
    print.Add(at);
    return print.value();
}

bool LightLook(const Light& light, const CameraView& view, ArtLook& look) {
    const Vector2 at = Flat(light.transform().position());
    if (light.range <= 0 || light.intensity <= 0 || !view.Sees(at, light.range)) return false;
    // Seen from above, a light's pool is brightest under it and reaches about half its range, but
    // no further than a cell and a half: wide pools wash the whole arena and cost the most to draw.
    const float strength = std::clamp(0.08f * light.intensity, 0.0f, 0.3f);
    // At 32 pixels a unit, a light of range 2 is 64 pixels across, and one of range 5 is held to 3
    // units, 96 pixels.
    const float across = std::min(light.range, kWidestLightPool) * view.pixelsPerUnit;
    look.style = ArtStyle{};
    look.style.name = "Glow";
    look.style.tint = WithAlpha(light.color, light.color.a * strength);
    // Built straight in pixels from the light's position, so its rotation and scale have no
    // effect. The second axis is negative because pixel rows run downwards.
    look.mapping = {view.WorldToPixel(at), {across, 0}, {0, -across}};
    return true;
}

}  // namespace

// Finds the flat mapping by sending three points through the transform, so parents' moves, turns
// and scales are all included. An unturned object at (5, 2) with scale 2 sends (1, 0) to (7, 2),
// and subtracting the origin leaves the axis (2, 0).
Affine2 WorldAffine(const Transform& transform) {
    const Vector2 origin = Flat(transform.TransformPoint({0, 0, 0}));
    return {origin, Flat(transform.TransformPoint({1, 0, 0})) - origin,
            Flat(transform.TransformPoint({0, 1, 0})) - origin};
}

void DrawSprite(DrawContext& context, const SpriteRenderer& sprite, const CameraView& view) {
    DrawLooked(context, sprite, view, SpriteLook);
}

void DrawMesh(DrawContext& context, const MeshRenderer& mesh, const CameraView& view) {
    DrawLooked(context, mesh, view, MeshLook);
}

void DrawSkeleton(DrawContext& context, const SkeletonFigure& figure, const CameraView& view) {
    DrawLooked(context, figure, view, SkeletonLook);
}

void DrawLine(DrawContext& context, const LineRenderer& line, const CameraView& view) {
    const int count = line.positionCount();
    if (count < 2) return;
    // From here on, points and widths are given in the line's own units and the canvas turns them
    // into pixels.
    context.canvas.SetMapping(LineMapping(line, view));
    const Color tint = MaterialTint(line.material);
    // A loop visits its first point again at the end: three points give four stops, and i % count
    // reads them as 0, 1, 2, 0.
    const int points = line.loop ? count + 1 : count;
    Stroke(
        context, points, [&](int i) { return Flat(line.positions[static_cast<std::size_t>(i % count)]); },
        [&](int, float along) {
            return StrokePoint{Mathf::Lerp(line.startWidth, line.endWidth, along) * line.widthMultiplier,
                               Color::Lerp(line.startColor, line.endColor, along) * tint};
        });
}

void DrawTrail(DrawContext& context, const TrailRenderer& trail, const CameraView& view) {
    const auto& points = trail.points();
    // Refusing a time of 0 or less also protects the divisions by it below.
    if (points.size() < 2 || trail.time <= 0) return;
    const Color tint = MaterialTint(trail.material);
    const float ppu = view.pixelsPerUnit;
    // Dots half a width apart along each stretch between two recorded points.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // Trails are worked out in pixels throughout and do not use the canvas's mapping for their
        // points.
        const Vector2 a = view.WorldToPixel(Flat(points[i].position));
        const Vector2 b = view.WorldToPixel(Flat(points[i + 1].position));
        const float ageA = Mathf::Clamp01(points[i].age / trail.time);
        const float ageB = Mathf::Clamp01(points[i + 1].age / trail.time);
        // The half width at the middle of the stretch, used only for spacing the dots; each dot
        // gets a radius of its own below.
        const float radius = Mathf::Lerp(trail.startWidth, trail.endWidth, (ageA + ageB) / 2) * ppu / 2;
        // A stretch the clip leaves nothing of costs nothing (a part of the target drawn again).
        const float reach = std::max(trail.startWidth, trail.endWidth) * ppu / 2 + 2;
        // The box around both ends is widened by the largest possible radius and two pixels more,
        // so no dot that would show is left out.
        if (context.canvas.painter().SkipsAll(std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach,
                                                 std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach))
            continue;
        // A stretch of 40 pixels with radius 5 gets 8 dots. The lower bound of 1 pixel avoids
        // dividing by a zero radius, and the limit of 64 bounds the cost of a long, thin stretch.
        const int steps =
            std::clamp(static_cast<int>(Vector2::Distance(a, b) / std::max(radius, 1.0f)), 1, 64);
        for (int k = 0; k < steps; ++k) {
            // Stays below 1, so the far end is left to the next stretch and shared points are not
            // drawn twice, which would show on translucent trails.
            const float t = static_cast<float>(k) / static_cast<float>(steps);
            const float age = Mathf::Lerp(ageA, ageB, t);
            const float r = Mathf::Lerp(trail.startWidth, trail.endWidth, age) * ppu / 2;
            DrawDot(context, "Disc", Vector2::Lerp(a, b, t), r,
                    Color::Lerp(trail.startColor, trail.endColor, age) * tint);
        }
    }
}

void DrawParticles(DrawContext& context, const ParticleSystem& particles, const CameraView& view) {
    if (particles.particleCount() == 0) return;
    const Affine2 mapping = particles.worldSpace
                                ? view.worldToPixel
                                : view.worldToPixel.After(WorldAffine(particles.transform()));
    const float scale = mapping.Scale();
    for (const ParticleSystem::Particle& p : particles.particles()) {
        // Falls from 1 at birth to 0 at the end of the lifetime: age 1 of 4 leaves 0.75 of the
        // alpha. A lifetime of 0 or less makes the particle fully transparent, without a division.
        const float life = p.lifetime > 0 ? 1 - Mathf::Clamp01(p.age / p.lifetime) : 0;
        DrawDot(context, "GlowDot", mapping.Apply(Flat(p.position)), p.size * scale / 2,
                WithAlpha(p.color, p.color.a * life));
    }
}

void DrawTextMesh(DrawContext& context, const TextMesh& mesh, const CameraView& view) {
    TextStyle style;
    Vector2 at;
    if (TextMeshLook(mesh, view, style, at)) context.text.Draw(mesh.text, style, at);
}

void DrawLight(DrawContext& context, const Light& light, const CameraView& view) {
    ArtLook look;
    if (!LightLook(light, view, look)) return;
    // Light adds to what it falls on.
    Painter& painter = context.canvas.painter();
    painter.SetBlend(Blend::Add);
    DrawArt(context, look.style, look.mapping);
    // The painter is shared with whatever is drawn next, so the usual blending has to be put back.
    painter.SetBlend(Blend::Alpha);
}

// The casts are unchecked: an item's kind must match the real class of its component.
void DrawItemThrough(DrawContext& context, const DrawItem& item, const CameraView& view) {
    const Component& c = *item.component;
    switch (item.kind) {
        case DrawKind::Sprite:
            DrawSprite(context, static_cast<const SpriteRenderer&>(c), view);
            break;
        case DrawKind::Mesh:
            DrawMesh(context, static_cast<const MeshRenderer&>(c), view);
            break;
        case DrawKind::Line:
            DrawLine(context, static_cast<const LineRenderer&>(c), view);
            break;
        case DrawKind::Trail:
            DrawTrail(context, static_cast<const TrailRenderer&>(c), view);
            break;
        case DrawKind::Particles:
            DrawParticles(context, static_cast<const ParticleSystem&>(c), view);
            break;
        case DrawKind::TextMesh:
            DrawTextMesh(context, static_cast<const TextMesh&>(c), view);
            break;
        case DrawKind::Skeleton:
            DrawSkeleton(context, static_cast<const SkeletonFigure&>(c), view);
            break;
        case DrawKind::Light:
            DrawLight(context, static_cast<const Light&>(c), view);
            break;
    }
}

// Uses the same look functions as the drawing above, so a new kind needs a case in both switches.
// Only art depends on the time; lines and text do not take it.
std::uint64_t LookOf(const DrawItem& item, const CameraView& view, float time) {
    const Component& c = *item.component;
    switch (item.kind) {
        case DrawKind::Sprite:
            return ArtFingerprint(static_cast<const SpriteRenderer&>(c), view, time, SpriteLook);
        case DrawKind::Mesh:
            return ArtFingerprint(static_cast<const MeshRenderer&>(c), view, time, MeshLook);
        case DrawKind::Skeleton:
            return ArtFingerprint(static_cast<const SkeletonFigure&>(c), view, time, SkeletonLook);
        case DrawKind::Light:
            return ArtFingerprint(static_cast<const Light&>(c), view, time, LightLook);
        case DrawKind::Line:
            return LineFingerprint(static_cast<const LineRenderer&>(c), view);
        case DrawKind::TextMesh:
            return TextMeshFingerprint(static_cast<const TextMesh&>(c), view);
        case DrawKind::Trail:
        case DrawKind::Particles:
            break;
    }
    // Trails and particles are not fingerprinted. 0 cannot collide with a real fingerprint,
    // because those have their lowest bit set.
    return 0;
}

}  // namespace engine::sdl
