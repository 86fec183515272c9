#pragma once
// Schemes of screens without a player: the menus and the editor camera (the replay speed's is
// match/ReplayControlScheme.h). Each reports a direction once on the frame a key is newly pressed
// and then again whenever more than its repeat time of unscaled time has passed while the key
// stays held.
//
// A screen scheme may sit in the menu-scheme slot after its screen is gone: its callbacks must
// check that what they reach still exists (capture a Handle, not a pointer).

#include "core/Callbacks.h"
#include "core/services/ControlScheme.h"

class KeyRepeatScheme : public ControlScheme {
public:
    KeyRepeatScheme(float repeatTime, DirectionDel report);
    void AxisOne(Direction dir) override;

protected:
    void Report(Direction dir) const;

private:
    float repeatTime_;
    DirectionDel report_;
};

// The menus: keys and sticks move the selection, the action activates the selected row.
class MenuControlScheme : public KeyRepeatScheme {
public:
    MenuControlScheme(DirectionDel directionalInputRecieved, EmptyCallback activate);
    // Sticks and d-pads report at most once per repeat time, with no press frame of their own.
    void AxisOneStick(Direction dir) override;
    void ActionPressed() override;

    float MovedWithStickTime = 0;

private:
    EmptyCallback activate_;
};

// The editor camera: one world unit per report, repeating every 0.1 s while held.
class MapEditorControlScheme : public KeyRepeatScheme {
public:
    explicit MapEditorControlScheme(DirectionDel inputRecieved);
};
