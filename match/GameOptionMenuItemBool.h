#pragma once
// The toggle of a yes/no match option.

#include "engine/Handle.h"
#include "engine/UISelectables.h"
#include "match/GameOptionMenuItem.h"

class GameOptionMenuItemBool : public GameOptionMenuItem {
public:
    engine::Handle<engine::Toggle> TheToggle;

    // Shows the record's value without reporting it as a change.
    void GotNewMatchDataFromHost() override;
    void MakeInteractable(bool onoff) override;
    // The toggle's change event.
    void ToggleToggled();

protected:
    void Start() override;
};
