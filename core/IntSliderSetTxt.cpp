/*
 * Writes a slider's value into a text element, once at start and then from a change listener.
 */
#include "core/IntSliderSetTxt.h"

#include <cstdio>

void IntSliderSetTxt::Start() {
    SliderMoved();
    if (!Slider) return;
    // The listener holds a handle and tests it, so a call arriving after this component is gone
    // does nothing.
    const engine::Handle<IntSliderSetTxt> self(this);
    Slider->onValueChanged.AddListener([self](float) {
        if (self) self->SliderMoved();
    });
}

void IntSliderSetTxt::SliderMoved() {
    if (!Text || !Slider) return;
    char shown[32];
    std::snprintf(shown, sizeof shown, "%.7g", double(Slider->value()));
    Text->text = shown;
}
