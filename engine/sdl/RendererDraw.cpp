#include "engine/sdl/RendererDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/RendererEffects.h"
#include "engine/RendererFigures.h"
#include "engine/RendererLines.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtRegistry.h"
#include "engine/sdl/CameraView.h"
#include "engine/sdl/TextPainter.h"

namespace engine::sdl {

namespace {

// A text mesh's line height in world units at font size 0 and character size 1.
constexpr float kTextMeshDefaultSize = 13;

Vector2 Flat(const Vector3& v) {
    return {v.x, v.y};
}

Color MaterialTint(const Material& material) {
    return material.HasProperty("_Color") ? material.GetColor("_Color") : Color::white();
}

// The art at the renderer's transform, if a unit around it can show.
void DrawArt(ArtCanvas& canvas, const Transform& transform, bool flipX, bool flipY, const ArtStyle& style,
             const CameraView& view) {
    Affine2 local = WorldAffine(transform);
    const float reach = std::max(local.ax.magnitude(), local.ay.magnitude());
    if (!view.Sees(local.origin, reach)) return;
    if (flipX) local.ax = -local.ax;
    if (flipY) local.ay = -local.ay;
    canvas.SetMapping(view.worldToPixel.After(local));
    ArtRegistry::Draw(canvas, style);
}

struct StrokePoint {
    float width;
    Color colour;
};

// Consecutive points as strokes. styleAt(i, fraction) gives the width and colour at point i,
// fraction being how far along the whole length it lies (0..1).
template <class PointAt, class StyleAt>
void Stroke(ArtCanvas& canvas, int count, PointAt pointAt, StyleAt styleAt) {
    float total = 0;
    for (int i = 0; i + 1 < count; ++i) total += Vector2::Distance(pointAt(i), pointAt(i + 1));
    float walked = 0;
    StrokePoint from = styleAt(0, 0.0f);
    for (int i = 0; i + 1 < count; ++i) {
        const Vector2 a = pointAt(i), b = pointAt(i + 1);
        walked += Vector2::Distance(a, b);
        const StrokePoint to = styleAt(i + 1, total > 0 ? walked / total : 1.0f);
        const float width = (from.width + to.width) / 2;
        canvas.Segment(a, b, width, from.colour, to.colour);
        // Round joins fill the notches of thick opaque strokes; on translucent ones they would
        // show as darker knots.
        if (i > 0 && from.colour.a >= 0.99f && width * canvas.mapping().Scale() > 3)
            canvas.Disc(a, width / 2, from.colour);
        from = to;
    }
}

}  // namespace

Affine2 WorldAffine(const Transform& transform) {
    const Vector2 origin = Flat(transform.TransformPoint({0, 0, 0}));
    return {origin, Flat(transform.TransformPoint({1, 0, 0})) - origin,
            Flat(transform.TransformPoint({0, 1, 0})) - origin};
}

void DrawSprite(ArtCanvas& canvas, const SpriteRenderer& sprite, const CameraView& view) {
    if (sprite.color.a <= 0) return;
    ArtStyle style{sprite.sprite, sprite.color, sprite.color, 1, Time::time()};
    DrawArt(canvas, sprite.transform(), sprite.flipX, sprite.flipY, style, view);
}

void DrawMesh(ArtCanvas& canvas, const MeshRenderer& mesh, const CameraView& view) {
    const Material& m = mesh.material;
    ArtStyle style{mesh.mesh, Color::white(), Color::white(), 1, Time::time()};
    if (m.HasProperty("_Color0"))
        style.tint = m.GetColor("_Color0");
    else
        style.tint = MaterialTint(m);
    style.accent = m.HasProperty("_Color1") ? m.GetColor("_Color1") : style.tint;
    if (m.HasProperty("_fade")) {
        const float fade = Mathf::Clamp01(m.GetFloat("_fade"));
        style.tint.a *= fade;
        style.accent.a *= fade;
    }
    if (m.HasProperty("_Float0")) style.amount = m.GetFloat("_Float0");
    if (style.tint.a <= 0 && style.accent.a <= 0) return;
    DrawArt(canvas, mesh.transform(), false, false, style, view);
}

void DrawSkeleton(ArtCanvas& canvas, const SkeletonFigure& figure, const CameraView& view) {
    ArtStyle style{figure.skeleton, figure.color, figure.darkColor, 1, Time::time()};
    DrawArt(canvas, figure.transform(), figure.flipX, false, style, view);
}

void DrawLine(ArtCanvas& canvas, const LineRenderer& line, const CameraView& view) {
    const int count = line.positionCount();
    if (count < 2) return;
    canvas.SetMapping(line.useWorldSpace ? view.worldToPixel
                                         : view.worldToPixel.After(WorldAffine(line.transform())));
    const Color tint = MaterialTint(line.material);
    const int points = line.loop ? count + 1 : count;
    Stroke(
        canvas, points, [&](int i) { return Flat(line.positions[static_cast<std::size_t>(i % count)]); },
        [&](int, float along) {
            return StrokePoint{Mathf::Lerp(line.startWidth, line.endWidth, along) * line.widthMultiplier,
                               Color::Lerp(line.startColor, line.endColor, along) * tint};
        });
}

void DrawTrail(ArtCanvas& canvas, const TrailRenderer& trail, const CameraView& view) {
    const auto& points = trail.points();
    if (points.size() < 2 || trail.time <= 0) return;
    canvas.SetMapping(view.worldToPixel);
    const Color tint = MaterialTint(trail.material);
    Stroke(
        canvas, static_cast<int>(points.size()),
        [&](int i) { return Flat(points[static_cast<std::size_t>(i)].position); },
        [&](int i, float) {
            const float age = Mathf::Clamp01(points[static_cast<std::size_t>(i)].age / trail.time);
            return StrokePoint{Mathf::Lerp(trail.startWidth, trail.endWidth, age),
                               Color::Lerp(trail.startColor, trail.endColor, age) * tint};
        });
}

void DrawParticles(ArtCanvas& canvas, const ParticleSystem& particles, const CameraView& view) {
    if (particles.particleCount() == 0) return;
    canvas.SetMapping(particles.worldSpace ? view.worldToPixel
                                           : view.worldToPixel.After(WorldAffine(particles.transform())));
    for (const ParticleSystem::Particle& p : particles.particles()) {
        const float life = p.lifetime > 0 ? 1 - Mathf::Clamp01(p.age / p.lifetime) : 0;
        const Color colour = WithAlpha(p.color, p.color.a * life);
        if (colour.a <= 0) continue;
        const Vector2 at = Flat(p.position);
        const float radius = p.size / 2;
        canvas.Glow(at, radius * 1.6f, WithAlpha(colour, colour.a * 0.45f));
        canvas.Disc(at, radius * 0.55f, colour);
    }
}

void DrawTextMesh(TextPainter& text, const TextMesh& mesh, const CameraView& view) {
    if (mesh.text.empty() || mesh.color.a <= 0) return;
    const Affine2 mapping = view.worldToPixel.After(WorldAffine(mesh.transform()));
    const float size = mesh.characterSize *
                       (mesh.fontSize > 0 ? static_cast<float>(mesh.fontSize) : kTextMeshDefaultSize) / 10;
    TextStyle style;
    style.pixelSize = static_cast<int>(std::lround(size * mapping.Scale()));
    if (style.pixelSize < 3) return;
    style.rich = true;
    style.anchor = mesh.anchor;
    style.colour = mesh.color;
    style.angle = mapping.AngleDegrees();
    text.Draw(mesh.text, style, mapping.origin);
}

void DrawLight(ArtCanvas& canvas, const Light& light, const CameraView& view) {
    const Vector2 at = Flat(light.transform().position());
    if (light.range <= 0 || light.intensity <= 0 || !view.Sees(at, light.range)) return;
    canvas.SetMapping(view.worldToPixel);
    const float strength = std::clamp(0.2f * light.intensity, 0.0f, 0.6f);
    canvas.Glow(at, light.range, WithAlpha(light.color, light.color.a * strength));
}

}  // namespace engine::sdl
