/*
 * Turns one input's bound keys into scheme calls: action and hold first, then at most one
 * direction, then at most one turn. Directions pass through a small state array in which keys and
 * on-screen touches are merged, so the choosing functions need not know where a press came from.
 */
#include "input/KeyboardControls.h"

#include "core/Constants.h"
#include "engine/Input.h"
#include "input/KeyBinds.h"
#include "input/touch/AndroidDPad.h"

using engine::Input;

namespace {

constexpr Direction kOrder[4] = {Direction::Up, Direction::Down, Direction::Right, Direction::Left};

// Indexes the four-element arrays, so the movement controls must have the values 0 to 3; Right
// gives 2.
int Slot(Direction dir) {
    return static_cast<int>(BoundControlTools::DirectionToControl(dir));
}

bool KeyDown(int inputnum, BoundControls control) {
    const engine::KeyCode key = KeyBindTables::BoundKey(inputnum, control);
    // An unbound control or unknown input comes back as None and counts as untouched, without
    // asking the engine.
    return key != engine::KeyCode::None && Input::GetKeyDown(key);
}
bool KeyUp(int inputnum, BoundControls control) {
    const engine::KeyCode key = KeyBindTables::BoundKey(inputnum, control);
    return key != engine::KeyCode::None && Input::GetKeyUp(key);
}
bool KeyHeld(int inputnum, BoundControls control) {
    const engine::KeyCode key = KeyBindTables::BoundKey(inputnum, control);
    return key != engine::KeyCode::None && Input::GetKey(key);
}

// At most one of the four calls is made per frame, and an action edge takes precedence over a hold
// edge in the same frame.
void ActionAndHoldKeys(ControlScheme& scheme, int inputnum) {
    if (KeyDown(inputnum, BoundControls::Action))
        scheme.ActionPressed();
    else if (KeyUp(inputnum, BoundControls::Action))
        scheme.ActionReleased();
    else if (KeyDown(inputnum, BoundControls::Hold))
        scheme.HoldPressed();
    else if (KeyUp(inputnum, BoundControls::Hold))
        scheme.HoldReleased();
}

// Reacts to the press and not to holding, so one press gives one turn.
void TurningKeys(ControlScheme& scheme, int inputnum) {
    for (Direction dir : kOrder) {
        if (KeyDown(inputnum, BoundControlTools::DirectionToSecondControl(dir))) {
            scheme.AxisTwo(dir);
            return;
        }
    }
}

}  // namespace

void KeyboardControls::Run(ControlScheme& scheme, int inputnum, Direction facing) {
    ActionAndHoldKeys(scheme, inputnum);
    DirectionKeys(scheme, inputnum, &ControlScheme::AxisOne, facing);
    const ControlSchemes setting = Constants::LocalControlScheme;
    if (setting == ControlSchemes::NineButton || setting == ControlSchemes::EightButton)
        TurningKeys(scheme, inputnum);
}

void KeyboardControls::DirectionKeys(ControlScheme& scheme, int inputnum, DirectionCall call,
                                     Direction facing) {
    const DirectionKeyState keys = ReadDirectionKeys(scheme, inputnum);
    // Must come before the choice, which reads LastDirPressed: with Up held and Right newly
    // pressed, Right wins in this same frame. When Right is released, the facing is tried next,
    // then Up is found as the first held.
    if (const auto pressed = FirstPressed(keys)) scheme.SetLastPressedKey(*pressed);
    if (const auto dir = ChooseDirection(keys, scheme.LastDirPressed, facing)) (scheme.*call)(*dir);
}

DirectionKeyState KeyboardControls::ReadDirectionKeys(ControlScheme& scheme, int inputnum) {
    DirectionKeyState keys;
    for (Direction dir : kOrder) {
        const BoundControls control = BoundControlTools::DirectionToControl(dir);
        keys.pressed[Slot(dir)] = KeyDown(inputnum, control);
        keys.held[Slot(dir)] = KeyHeld(inputnum, control);
    }
    // The touch screen belongs to input 1, so a tap is not taken twice in menus.
    if (inputnum != 1) return keys;
    // Touches only ever set flags, so they add to the keys and cannot cancel a held one.
    if (const auto dpad = AndroidDPad::UpdateTouchStatic(scheme)) {
        for (Direction dir : dpad->DownThisFrame) keys.pressed[Slot(dir)] = true;
        for (Direction dir : dpad->Down) keys.held[Slot(dir)] = true;
    }
    return keys;
}

std::optional<Direction> KeyboardControls::FirstPressed(const DirectionKeyState& keys) {
    // If Left and Down go down in the same frame, Down is reported, being earlier in kOrder.
    for (Direction dir : kOrder)
        if (keys.pressed[Slot(dir)]) return dir;
    return std::nullopt;
}

std::optional<Direction> KeyboardControls::ChooseDirection(const DirectionKeyState& keys,
                                                           Direction lastPressed, Direction facing) {
    // A direction pressed earlier but no longer held fails this test, so the last press matters
    // only while it lasts.
    if (keys.held[Slot(lastPressed)]) return lastPressed;
    if (keys.held[Slot(facing)]) return facing;
    for (Direction dir : kOrder)
        if (keys.held[Slot(dir)]) return dir;
    return std::nullopt;
}
