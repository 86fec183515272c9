#pragma once
// A slider that reports when the pointer lets go of it, so that a drag can send one change.

#include "engine/UISelectables.h"

class ReleaseReportingSlider : public engine::Slider {
public:
    engine::UIEvent<> onPointerUp;
    void OnPointerUp() override { onPointerUp.Invoke(); }
};
