#pragma once
// Tints of character figures: a figure in a palette (its light colour the highlight, its dark
// colour the base) that darkens towards black as its player loses health, and a figure filled
// with one colour.

#include <optional>

#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererFigures.h"

class SpineColourer : public engine::Component {
public:
    engine::Handle<engine::SkeletonFigure> Mren;
    std::optional<ColourPalette> palette;  // the last one applied

    void Colourize(const ColourPalette& col);
    // The light colour from black (0) to the palette's highlight (1); nothing before a palette.
    void Damage(float healthratio);
};

struct SpineTint {
    SpineTint() = delete;

    static void SetColour(const engine::Color& col, engine::SkeletonFigure& ren);
};
