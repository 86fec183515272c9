#pragma once
// Procedural art by name: sprite renderers, mesh renderers, UI images and skeleton figures all
// name what they show, and the drawing function of that name draws it in local units (the square
// -0.5..0.5) with the renderer's colours. An unknown name draws a tinted square labelled with it.
// The built-in names are listed in docs/rendering.md; the game may add its own.

#include <string>
#include <string_view>

#include "engine/Mathf.h"

namespace engine::sdl {

class ArtCanvas;

struct ArtStyle {
    std::string_view name;
    // Sprite and image colour; a mesh's "_Color0" (or "_Color"); a figure's light colour.
    Color tint = Color::white();
    // A mesh's "_Color1" (the palette's highlight); a figure's dark colour; the tint for sprites.
    Color accent = Color::white();
    // A mesh's "_Float0" (health bars' fraction); an image's fill amount.
    float amount = 1;
    // Scene seconds, for looks that pulse or spin.
    float time = 0;
};

using ArtFunction = void (*)(ArtCanvas& canvas, const ArtStyle& style);

class ArtRegistry {
public:
    // Registering a name again replaces its drawing.
    static void Register(std::string name, ArtFunction draw);
    // Null for names without art.
    static ArtFunction Find(std::string_view name);
    // Draws the named art, or the labelled square for an unknown name (logged once per name).
    static void Draw(ArtCanvas& canvas, const ArtStyle& style);
    static void DrawUnknown(ArtCanvas& canvas, const ArtStyle& style);
};

}  // namespace engine::sdl
