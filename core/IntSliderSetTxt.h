#pragma once
// Shows a slider's value as text (general format, up to seven significant digits: 3, 0.25),
// when it starts and whenever the value changes.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class IntSliderSetTxt : public engine::Component {
public:
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Slider> Slider;

    void SliderMoved();

protected:
    // Shows the value and listens to the slider from then on.
    void Start() override;
};
