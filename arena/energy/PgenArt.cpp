/*
 * Tints the reactor's symbol between the palette's base and highlight colours, doing nothing when
 * the symbol's renderer is gone.
 */
#include "arena/energy/PgenArt.h"

namespace {

void Paint(const engine::Handle<engine::MeshRenderer>& symbol, const engine::Color& colour) {
    if (engine::MeshRenderer* renderer = symbol.get()) renderer->material.SetColor("_Color0", colour);
}

}  // namespace

void PgenArt::SetColour(const ColourPalette& col) {
    BlockArt::SetColour(col);
    TurnOff();
}

void PgenArt::TurnOff() {
    Paint(Symbol, Palette.BaseColour);
}

void PgenArt::SetSymbolGlowRatio(float ratio) {
    // Ratio 0 gives 0.33, 0.5 gives 0.665 and 1 gives 1.
    const float glow = PgenMinGlow + (1 - PgenMinGlow) * ratio;
    Paint(Symbol, engine::Color::Lerp(Palette.BaseColour, Palette.HighLightColour, glow));
}
