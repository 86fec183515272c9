#pragma once
// A base's refusal flash: when a purchase is refused for want of stored energy, the bank glows up
// to the palette table's not-enough-money colour and back to black over 0.4 s. Flashes may overlap.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"

class BankNoMoneyFade : public engine::Component {
public:
    static constexpr const char* ColourProperty = "_Color";

    engine::Handle<engine::MeshRenderer> Mren;  // the glowing mesh

    void NotEnoughMoney();

private:
    engine::Routine NoMoneyGlow();
    void SetGlow(const engine::Color& colour);
};
