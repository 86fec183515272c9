#pragma once
// Rainbow text: the hue goes once round every second, each step of order lagging a tenth of a
// turn behind, so that a row of texts with rising orders ripples.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class ColorCycleText : public engine::Component {
public:
    engine::Handle<engine::Text> _Text;
    int order = 0;

    // Full saturation and brightness, opaque, at that many seconds since the scene loaded.
    static engine::Color ColourAt(float seconds, int order);

protected:
    void Update() override;
};
