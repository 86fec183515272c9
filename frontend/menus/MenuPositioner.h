#pragma once
// Where the menu scene builds its rows: the positioner moves the row parent to the open menu's
// anchor, and the scaler shrinks the one menu that needs it.

#include "core/services/FrontEndServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class MenuPositioner : public engine::Component {
public:
    engine::Handle<engine::GameObject> MenuParent;
    // Canvas pixels.
    engine::Vector3 StartPos, MainPos, PlayPos, OptionsPos, KickStarterPos;

    // Menus without an anchor of their own leave the parent where the last one put it.
    void PositionMenu(Menus whichmenu);
    static engine::Vector3 GetMenuOffset() { return {-0.5f, 0, 0}; }
};

class MenuScaler : public engine::Component {
public:
    engine::Handle<engine::GameObject> MenuParent;

    static constexpr float KickStarterScale = 0.6122058f;

    // Only the links page is shrunk; every other menu keeps its built size.
    void ScaleMenu(Menus whichmenu);
};
