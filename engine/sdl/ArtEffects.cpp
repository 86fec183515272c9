// Effects and markers: explosions, sparks, smoke clouds, flashes, shadows, health bars (the
// fraction is the amount), the build reticle, highlights and the windows of screen masks.

#include <algorithm>
#include <cmath>

#include "engine/sdl/ArtCanvas.h"
#include "engine/sdl/ArtThemes.h"

namespace engine::sdl {

namespace {

const Color kFire{1.0f, 0.6f, 0.2f, 1};

void Explosion(ArtCanvas& c, const ArtStyle& s) {
    const Color fire = WithAlpha(Mixed(kFire, s.tint, 0.35f), s.tint.a);
    c.Glow({0, 0}, 0.5f, WithAlpha(fire, 0.8f * fire.a));
    // A ragged star: spikes of uneven length.
    constexpr float kSpikes[8] = {0.46f, 0.3f, 0.42f, 0.34f, 0.48f, 0.28f, 0.4f, 0.33f};
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * Mathf::PI / 4, half = Mathf::PI / 10;
        const Vector2 spike[3] = {Vector2(std::cos(a - half), std::sin(a - half)) * 0.16f,
                                  Vector2(std::cos(a), std::sin(a)) * kSpikes[i],
                                  Vector2(std::cos(a + half), std::sin(a + half)) * 0.16f};
        c.Polygon(spike, 3, Lighter(fire, 0.2f));
    }
    c.Disc({0, 0}, 0.2f, Lighter(fire, 0.6f));
    c.Ring({0, 0}, 0.4f, 0.46f, WithAlpha(Lighter(s.accent, 0.5f), 0.5f * s.accent.a));
}

void Spark(ArtCanvas& c, const ArtStyle& s) {
    c.Glow({0, 0}, 0.5f, WithAlpha(s.tint, 0.6f * s.tint.a));
    c.Segment({-0.4f, 0}, {0.4f, 0}, 0.06f, Lighter(s.tint, 0.6f));
    c.Segment({0, -0.4f}, {0, 0.4f}, 0.06f, Lighter(s.tint, 0.6f));
}

void Cloud(ArtCanvas& c, const ArtStyle& s) {
    const Color puff = WithAlpha(s.tint, 0.5f * s.tint.a);
    c.Glow({-0.15f, -0.05f}, 0.35f, puff);
    c.Glow({0.15f, -0.05f}, 0.35f, puff);
    c.Glow({0, 0.12f}, 0.38f, puff);
}

void Flash(ArtCanvas& c, const ArtStyle& s) {
    c.Glow({0, 0}, 0.5f, s.tint);
    c.Disc({0, 0}, 0.15f, Lighter(s.tint, 0.8f));
}

void Shadow(ArtCanvas& c, const ArtStyle& s) {
    c.Glow({0, 0}, 0.5f, WithAlpha(Color::black(), 0.5f * s.tint.a));
}

// Green when full, through yellow, to red when nearly gone.
void HealthBar(ArtCanvas& c, const ArtStyle& s) {
    const float f = Mathf::Clamp01(s.amount);
    const Color back{0.05f, 0.05f, 0.06f, 0.8f * s.tint.a};
    const Color fill = f > 0.5f ? Mixed(Color{1, 0.85f, 0.2f, 1}, Color{0.3f, 0.9f, 0.35f, 1}, (f - 0.5f) * 2)
                                : Mixed(Color{0.95f, 0.2f, 0.15f, 1}, Color{1, 0.85f, 0.2f, 1}, f * 2);
    c.Rect({-0.5f, -0.5f}, {0.5f, 0.5f}, back);
    if (f > 0) c.Rect({-0.45f, -0.3f}, {-0.45f + 0.9f * f, 0.3f}, WithAlpha(fill, s.tint.a));
}

void Reticle(ArtCanvas& c, const ArtStyle& s) {
    constexpr float e = 0.48f, arm = 0.2f, w = 0.06f;
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{1, 1}, Vector2{-1, 1}}) {
        const Vector2 at = corner * e;
        c.Segment(at, at - Vector2(corner.x * arm, 0), w, s.tint);
        c.Segment(at, at - Vector2(0, corner.y * arm), w, s.tint);
    }
}

void Highlight(ArtCanvas& c, const ArtStyle& s) {
    c.RoundedRect({-0.5f, -0.5f}, {0.5f, 0.5f}, 0.1f, WithAlpha(s.tint, 0.25f * s.tint.a));
}

// The dark of a screen mask: the whole square with hard edges, so that pieces laid side by side on
// whole pixels show no seams.
void MaskDark(ArtCanvas& c, const ArtStyle& s) {
    c.VerticalGradient({-0.5f, -0.5f}, {0.5f, 0.5f}, s.tint, s.tint);
}

// A window of a screen mask: dark at the square's edges, clearing over a band as wide on every
// side (a fifth of the shorter side, on the target) to a round-cornered clear middle. Drawn in
// target pixels so that the band and the corners keep their shape however the square is stretched.
void MaskWindow(ArtCanvas& c, const ArtStyle& s) {
    const Affine2& m = c.mapping();
    const float px = std::hypot(m.ax.x, m.ax.y), py = std::hypot(m.ay.x, m.ay.y);
    if (px <= 0 || py <= 0 || s.tint.a <= 0) return;
    const float band = 0.2f * std::min(px, py), radius = 0.6f * band;
    const Vector2 inset(band / px, band / py), round(radius / px, radius / py);
    const Vector2 corner(0.5f - inset.x - round.x, 0.5f - inset.y - round.y);  // centres of the corners' arcs
    constexpr int kArc = 8;                                                      // steps per corner
    constexpr int kPoints = 4 * (kArc + 1);
    const Color clear = WithAlpha(s.tint, 0);
    Painter& p = c.painter();
    // The band: the clear edge of the middle and the dark edge a band further out, point for point.
    const int first = p.Reserve(2 * kPoints + 4);
    for (int k = 0; k < 4; ++k) {
        const Vector2 sign(k == 0 || k == 3 ? 1.0f : -1.0f, k < 2 ? 1.0f : -1.0f);
        for (int i = 0; i <= kArc; ++i) {
            const float a = (static_cast<float>(k) + static_cast<float>(i) / kArc) * Mathf::PI / 2;
            const Vector2 dir(std::cos(a), std::sin(a)), centre(sign.x * corner.x, sign.y * corner.y);
            p.Vertex(m.Apply(centre + Vector2(dir.x * round.x, dir.y * round.y)), clear);
            p.Vertex(m.Apply(centre + Vector2(dir.x * (round.x + inset.x), dir.y * (round.y + inset.y))), s.tint);
        }
    }
    for (int i = 0; i < kPoints; ++i) {
        const int a = first + 2 * i, b = first + 2 * ((i + 1) % kPoints);
        p.Triangle(a, a + 1, b + 1);
        p.Triangle(a, b + 1, b);
    }
    // The square's corners outside the band's rounded dark edge.
    for (int k = 0; k < 4; ++k) {
        const Vector2 sign(k == 0 || k == 3 ? 1.0f : -1.0f, k < 2 ? 1.0f : -1.0f);
        const int tip = p.Vertex(m.Apply({sign.x * 0.5f, sign.y * 0.5f}), s.tint);
        for (int i = 0; i < kArc; ++i) {
            const int outer = first + 2 * (k * (kArc + 1) + i) + 1;
            p.Triangle(tip, outer, outer + 2);
        }
    }
}

}  // namespace

void AddEffectArt(ArtTable& table) {
    table.insert({{"Explosion", Explosion},
                  {"Spark", Spark},
                  {"Cloud", Cloud},
                  {"Flash", Flash},
                  {"Shadow", Shadow},
                  {"HealthBar", HealthBar},
                  {"Reticle", Reticle},
                  {"Highlight", Highlight},
                  {"MaskDark", MaskDark},
                  {"MaskWindow", MaskWindow}});
}

}  // namespace engine::sdl
