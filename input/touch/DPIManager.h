#pragma once
// Scales the finger travel that free movement asks for, and the drawn stick, to the physical
// height of the screen: a screen 2.5 inches high has ratio 1, one 5 inches high 0.5. Only a
// phone measures its screen; elsewhere the ratio stays 1.

#include "engine/Component.h"

class DPIManager : public engine::Component {
public:
    static constexpr float MyScreensHeightInInches = 2.5f;
    float ThisPhonesHeightInInches = MyScreensHeightInInches;

    inline static float TouchDistanceRatio = 1;

    // Sets the ratio from the display's vertical density and its height in pixels and shows both
    // on the debug line; a density outside 0 (exclusive) to 2000 keeps the ratio 1.
    void MeasureScreen(float dotsPerInch, int heightPixels);

protected:
    void Start() override;
};
