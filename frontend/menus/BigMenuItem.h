#pragma once
// The root of a panel menu: the builder's one entry for the whole panel. Up, down, left and right
// move the user interface's selection along the controls' navigation neighbours (a slider steps
// its value left and right instead; nothing while a text field is selected: the arrows edit it),
// and the action works the selected control: presses a button, flips a toggle.

#include "engine/Handle.h"
#include "engine/UISelectables.h"
#include "frontend/menus/MyMenuItem.h"

class BigMenuItem : public MyMenuItem {
public:
    bool NavigationOn = true;
    // The panel's first selected control.
    engine::Handle<engine::Selectable> Starter;

    void Highlight(bool dohighlight, bool disablebox) override { (void)dohighlight, (void)disablebox; }
    void Navigate(Direction dir) override;
    // False: the panel sounds for itself.
    bool Activate() override;
    void Navigatetothis(engine::Selectable* target);

protected:
    void Start() override;
};
