#pragma once
// One selectable thing of a menu: a text row bound to an action, and the base of the volume rows
// and of the panel menus. The builder moves the selection over its rows and calls these.

#include <string>

#include "core/Callbacks.h"
#include "core/Direction.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "engine/UISelectables.h"

class MenuSpawner;

class MyMenuItem : public engine::PointerTarget {
public:
    engine::Handle<engine::GameObject> Bottom;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Image> Box;
    engine::Handle<engine::Image> BlackBox;
    bool DoSetBlackBoxWidth = true;
    bool inertTitle = false;
    int index = 0;
    EmptyCallback Del;
    float origtextwidth = 0;
    // The builder that made the row, which the pointer selects on.
    engine::Handle<MenuSpawner> Owner;

    void Init(const std::string& title, EmptyCallback callback, bool inertTitle, int index);
    // The dark band behind the label follows the label's width.
    void SetBlackBoxWidth();
    void SetInertTitle(bool inert);
    void MouseOver();
    void MouseClick();

    // Label and frame take the highlighted or the resting alpha; disablebox hides the frame for good.
    virtual void Highlight(bool dohighlight, bool disablebox);
    virtual void Navigate(Direction dir) { (void)dir; }
    // True when the row used the press (the builder then plays its sound).
    virtual bool LeftRight(bool left) {
        (void)left;
        return false;
    }
    // Runs the action; true.
    virtual bool Activate();

    void OnPointerEnter() override { MouseOver(); }
    void OnPointerClick() override { MouseClick(); }

    static constexpr float BandPadding = 20;
};
