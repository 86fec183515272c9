/*
 * Paints both sprites from one palette looked up by number; either sprite may be missing, and
 * without a registry a default palette is used.
 */
#include "frontend/ColorSwatch.h"

#include "core/References.h"

void ColorSwatch::Init(int color) {
    const ColourPalette palette = Refs::Ref ? Refs::Ref->GetPalette(color) : ColourPalette{};
    if (engine::SpriteRenderer* body = Body.get()) body->color = palette.BaseColour;
    if (engine::SpriteRenderer* highlight = HighLight.get()) highlight->color = palette.HighLightColour;
}
