#pragma once
// Hands menu input to a builder: installs a menu control scheme bound to it as the scheme that
// menu input drives, and keeps key and pad input away from the user interface's own navigation
// (panels are navigated through the builder; the pointer still reaches them directly).

#include "core/Direction.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIEventSystem.h"

class MenuSpawner;

// A user-interface input source that answers no moves and no buttons, and the pointer as usual.
class BigMenuNavigator final : public engine::UIInputSource {
public:
    engine::Vector2 pointerPosition() const override { return pointer_.pointerPosition(); }
    bool pointerDown() const override { return pointer_.pointerDown(); }
    bool pointerHeld() const override { return pointer_.pointerHeld(); }
    bool pointerUp() const override { return pointer_.pointerUp(); }
    engine::MoveDirection move() const override { return engine::MoveDirection::None; }
    bool submit() const override { return false; }
    bool cancel() const override { return false; }

private:
    engine::DefaultUIInput pointer_;
};

class MenuControls : public engine::Component {
public:
    inline static engine::Handle<MenuControls> Instance;

    engine::Handle<MenuSpawner> Spawner;

    // Where the menu scheme delivers directions: up and down select, left and right adjust.
    void DirectionalInputRecieved(Direction dir);
    void Activate();

protected:
    void Awake() override;

private:
    engine::Routine OverrideNavigationNextFrame();
};
