#pragma once
// The reactor's look: the plain block look plus a symbol that stays in the base colour while the
// reactor is idle and brightens toward the highlight colour as its next ball grows.

#include "arena/BlockArt.h"

class PgenArt : public BlockArt {
public:
    // How far toward the highlight the symbol already is when a ball starts to grow.
    static constexpr float PgenMinGlow = 0.33f;

    engine::Handle<engine::MeshRenderer> Symbol;  // tinted through "_Color0"

    // The block look's colouring; the symbol goes dark.
    void SetColour(const ColourPalette& col) override;
    // The symbol in the base colour.
    void TurnOff();
    // 0 as a ball starts to grow .. 1 when it is ready.
    void SetSymbolGlowRatio(float ratio);
};
