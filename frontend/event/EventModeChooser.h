#pragma once
// The hidden chooser of event mode: normal play, classic event mode, new event mode, or new event
// mode straight into its wizard.

#include "engine/Component.h"
#include "engine/Handle.h"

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

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The menu under the chooser is hidden and takes no keys while the chooser is open.
    static void ShowMenu(bool shown);
};
