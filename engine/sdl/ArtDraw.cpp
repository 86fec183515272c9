#include "engine/sdl/ArtDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/sdl/ArtBaker.h"
#include "engine/sdl/ArtCanvas.h"

namespace engine::sdl {

void DrawArt(DrawContext& context, const ArtStyle& style, const Affine2& mapping, const Color& modulate) {
    ArtCanvas& canvas = context.canvas;
    const ArtEntry* entry = ArtRegistry::Find(style.name);
    const bool plain = modulate == Color::white();
    if (entry) {
        const int frame = entry->FrameAt(context.time);
        if (context.baker.Draw(canvas.painter(), *entry, style, frame, mapping, modulate)) return;
        ArtStyle direct = style;
        direct.phase = entry->PhaseOf(frame);
        if (!plain) {
            direct.tint = direct.tint * modulate;
            direct.accent = direct.accent * modulate;
        }
        canvas.SetMapping(mapping);
        entry->draw(canvas, direct);
        return;
    }
    ArtStyle unknown = style;
    if (!plain) unknown.tint = unknown.tint * modulate;
    canvas.SetMapping(mapping);
    ArtRegistry::DrawUnknown(canvas, unknown);
}

void DrawDot(DrawContext& context, std::string_view art, Vector2 centre, float radiusPixels,
             const Color& colour) {
    // Dots under a pixel across stay one pixel and fade instead.
    float diameter = 2 * radiusPixels;
    Color shade = colour;
    if (diameter < 1) {
        shade.a *= std::max(diameter, 0.0f);
        diameter = 1;
    }
    if (shade.a <= 0) return;
    // The colour goes into the dot's picture (changing a picture's tint per copy is slow for the
    // software renderer), in coarse steps so that fading trails share a few pictures.
    auto step = [](float f, float steps) { return std::round(Mathf::Clamp01(f) * steps) / steps; };
    ArtStyle style;
    style.name = art;
    style.tint = {step(shade.r, 31), step(shade.g, 31), step(shade.b, 31), step(shade.a, 15)};
    style.accent = style.tint;
    if (style.tint.a <= 0) return;
    DrawArt(context, style, {centre, {diameter, 0}, {0, -diameter}});
}

}  // namespace engine::sdl
