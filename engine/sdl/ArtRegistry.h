#pragma once
// Procedural art by name: sprite renderers, mesh renderers, UI images and skeleton figures all
// name what they show, and the drawing function of that name draws it in local units (the square
// -0.5..0.5) with the renderer's colours. Art that moves loops over a fixed number of frames, so
// that every frame of it can be drawn once and kept as a picture. An unknown name draws a tinted
// square labelled with it. The built-in names are listed in docs/rendering.md; the game may add
// its own.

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
    // How far through its loop moving art is, 0..1 (0 for still art).
    float phase = 0;
    // Tiles across and up, for art that repeats over a large area (a mesh's "_MainTex_ScaleX"
    // and "_MainTex_ScaleY": the arena floor's cells).
    Vector2 tiles{1, 1};
};

using ArtFunction = void (*)(ArtCanvas& canvas, const ArtStyle& style);

struct ArtEntry {
    ArtEntry(ArtFunction draw, float loopSeconds = 0, int loopFrames = 1)
        : draw(draw), loopSeconds(loopSeconds), loopFrames(loopFrames > 0 ? loopFrames : 1) {}

    ArtFunction draw;
    // Moving art repeats every loopSeconds, shown in loopFrames steps; 0 for still art.
    float loopSeconds;
    int loopFrames;

    // The step of the loop shown at that time, 0..loopFrames-1.
    int FrameAt(float seconds) const;
    float PhaseOf(int frame) const { return static_cast<float>(frame) / static_cast<float>(loopFrames); }
};

class ArtRegistry {
public:
    // Registering a name again replaces its drawing.
    static void Register(std::string name, ArtEntry entry);
    // Null for names without art.
    static const ArtEntry* Find(std::string_view name);
    // The labelled square of unknown names (logged once per name).
    static void DrawUnknown(ArtCanvas& canvas, const ArtStyle& style);
};

}  // namespace engine::sdl
