#pragma once
// The arena's side of a demo replay, enabled by the set-up: any key or mouse button pressed anew
// leaves the attract loop for the tutorial.

#include "engine/Component.h"

class DemoMode : public engine::Component {
protected:
    void Update() override;
};
