/*
 * Writes palette or single colours into a skeleton figure's light and dark colour.
 */
#include "arena/art/FigureColourers.h"

void SpineColourer::Colourize(const ColourPalette& col) {
    engine::SkeletonFigure* figure = Mren.get();
    if (!figure) return;
    palette = col;
    figure->color = col.HighLightColour;
    figure->darkColor = col.BaseColour;
}

void SpineColourer::Damage(float healthratio) {
    engine::SkeletonFigure* figure = Mren.get();
    if (!figure || !palette) return;
    // Starts from the stored highlight, not the current colour, so repeated calls do not add up;
    // the dark colour stays unchanged.
    figure->color = engine::Color::Lerp(engine::Color::black(), palette->HighLightColour, healthratio);
}

void SpineTint::SetColour(const engine::Color& col, engine::SkeletonFigure& ren) {
    ren.color = col;
    ren.darkColor = col;
}
