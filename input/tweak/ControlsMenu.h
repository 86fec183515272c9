#pragma once
// The controls menu: three tab pages (key binds, control scheme, tuning), and the scheme page's
// buttons, of which the chosen one is outlined. A chosen scheme is live at once (players in the
// arena get it) and stored.

#include <string>
#include <vector>

#include "core/ControlPrefsKeys.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class AllControls : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> Tabs;
    std::vector<engine::Handle<engine::Image>> TabButtons;

    void KeyBindsButtonPressed() { GotoTab(0); }
    void ControlSchemeButtonPressed() { GotoTab(1); }
    void TweaksButtonPressed() { GotoTab(2); }
    void GotoTab(int index);

    static inline const engine::Color TabOn{0.3f, 0.85f, 0.4f, 1};
    static inline const engine::Color TabOff{1, 1, 1, 1};

protected:
    // The key binds open first.
    void Start() override { GotoTab(0); }
    // Closing the menu stores the controls (every change has been stored already).
    void OnDisable() override;
};

class SwitchControlScheme;

class Schemes : public engine::Component {
public:
    std::vector<engine::Handle<SwitchControlScheme>> SchemeButtons;

    void UnHighLightAll();
};

class SwitchControlScheme : public engine::Component {
public:
    engine::Handle<engine::GameObject> Outline;
    ControlSchemes SwitchtoThisScheme = ControlSchemes::Classic5Button;
    engine::Handle<Schemes> schemes;

    void ButtonPressed();
    // The button's name in the current language; empty for a value outside the schemes.
    static const std::string& Label(ControlSchemes scheme);

protected:
    void Start() override;
};
