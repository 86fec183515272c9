#pragma once
// The root of a panel menu: the builder's one entry for the whole panel. Up, down, left and right
// move the user interface's selection along the controls' navigation neighbours (not while a text
// field is selected: the arrows edit it), and the action presses the selected button.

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
    // Presses the selected control when it is a plain button; false (the panel sounds for itself).
    bool Activate() override;
    void Navigatetothis(engine::Selectable* target);

protected:
    void Start() override;
};
