#pragma once
// The menu scene's hidden switch into event mode: left Shift + left Control + O opens or closes
// the chooser. While event mode is on the scene shows its label.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class EnterEventMode : public engine::Component {
public:
    inline static engine::Handle<EnterEventMode> Instance;

    engine::Handle<engine::GameObject> EventModeText;

    // Event mode on or off (Constants::DemoBuild), the label with it; switching on also makes
    // the local control scheme NineButton, the gamepads' layout at shows.
    static void ToggleEventMode(bool onoff);

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
