#pragma once
// The hidden chooser of event mode: normal play, classic event mode, new event mode, or new event
// mode straight into its wizard. It covers the menu while open: the menu keys and pads move among
// its buttons and press them, as in any panel menu, and Escape closes it.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

class BigMenuItem;
class ControlScheme;

class EventModeChooser : public engine::Component {
public:
    inline static engine::Handle<EventModeChooser> Instance;

    // Opens a chooser (from the SwitchEventMode template), or closes the open one.
    static void Toggle();

    void Normal();
    void ClassicEventMode();
    void NewEventMode();
    // New event mode, then the wizard's menu.
    void TestEventLobby();
    void Back();

    // Moves the selection among the buttons and presses them for the menu input.
    engine::Handle<BigMenuItem> Buttons;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The menu under the chooser is hidden, and its input comes here, while the chooser is open.
    void CoverMenu(bool cover);

    std::shared_ptr<ControlScheme> menuScheme_, ownScheme_;
};
