#pragma once
// Named art drawn through a mapping onto the target: from its kept picture when it stands upright
// (or turned by quarter turns), else as shapes; unknown names as a labelled square.

#include <string_view>

#include "engine/Mathf.h"
#include "engine/sdl/Affine2.h"
#include "engine/sdl/ArtRegistry.h"

namespace engine::sdl {

class ArtBaker;
class ArtCanvas;
class TextPainter;

struct DrawContext {
    ArtCanvas& canvas;
    ArtBaker& baker;
    TextPainter& text;
    // Scene seconds: picks the frame of moving art.
    float time;
};

// modulate multiplies the whole art's colour (dots and fades share one picture that way).
void DrawArt(DrawContext& context, const ArtStyle& style, const Affine2& mapping,
             const Color& modulate = Color::white());
// A round dot of the named art ("Disc", "GlowDot") in that colour, centred on a target pixel.
void DrawDot(DrawContext& context, std::string_view art, Vector2 centre, float radiusPixels,
             const Color& colour);

}  // namespace engine::sdl
