// Effects and markers: explosions, sparks, smoke clouds, flashes, shadows, health bars (the
// fraction is the amount), the build reticle and highlights.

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

}  // namespace

void AddEffectArt(ArtTable& table) {
    table.insert({{"Explosion", Explosion},
                  {"Spark", Spark},
                  {"Cloud", Cloud},
                  {"Flash", Flash},
                  {"Shadow", Shadow},
                  {"HealthBar", HealthBar},
                  {"Reticle", Reticle},
                  {"Highlight", Highlight}});
}

}  // namespace engine::sdl
