#pragma once
// Draws a turret's beam: while the turret on the same object fires as a muzzle, a glowing line in
// its team's colours runs from the muzzle's front edge to the beam's end, as wide as the line's
// strength makes it; hidden otherwise (and when the beam's first cell is blocked). It only reads
// the turret, each LateUpdate, and holds no game state.

#include "engine/Component.h"

namespace engine {
class LineRenderer;
}
class Zaptor;

class ZaptorBeamVisual : public engine::Component {
public:
    // The width of a one-block line's beam; stronger lines multiply it by their beam width.
    static constexpr float BaseWidth = 0.25f;
    // The glow around the core, as a multiple of the core's width.
    static constexpr float GlowWidthFactor = 2.2f;

    // The bright core (highlight colour) and the wider soft glow under it (base colour).
    engine::LineRenderer* MainBeam = nullptr;
    engine::LineRenderer* Glow = nullptr;

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::LineRenderer* MakeLine(const char* name, int order);
    void Show(const Zaptor& turret);
    void Hide();
};
