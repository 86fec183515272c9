#pragma once
// The menu builder's sounds on a panel's own controls: a ding when a control is worked, a beep
// when one becomes selected. Both play through the last builder started and are silent without one.

#include "engine/Component.h"

class NUIDing : public engine::Component {
public:
    // Bound to the control's click or change.
    void Ding();
};

class NUIbeep : public engine::Component {
protected:
    void Update() override;

private:
    bool wasSelected_ = false;
};

// On a panel menu: gives each of its controls a beep, and each button and toggle a ding, also
// the controls the panel makes later (the lists it rebuilds, the tab pages it opens).
class PanelSounds : public engine::Component {
protected:
    void LateUpdate() override;
};
