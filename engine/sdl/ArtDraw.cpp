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
    // Its picture, a pixel of soft edge included, lands on whole pixels.
    const float reach = diameter / 2 + 2;
    if (shade.a <= 0 || context.canvas.painter().SkipsAll(centre.x - reach, centre.y - reach, centre.x + reach,
                                                             centre.y + reach))
        return;
    // One white picture per art and size, tinted as it is copied: dots fade and change colour
    // along trails and over particles' lives, and a picture per colour would be made anew all
    // the time.
    ArtStyle style;
    style.name = art;
    DrawArt(context, style, {centre, {diameter, 0}, {0, -diameter}}, shade);
}

}  // namespace engine::sdl
