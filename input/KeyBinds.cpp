/*
 * Keeps constant default binds beside one changeable working table, and answers lookups from the
 * working one. BoundKey finds the input's mapping through BindsOf and then the key in it; a miss
 * at either step ends as KeyCode::None, so callers have one value to test.
 */
#include "input/KeyBinds.h"

using engine::KeyCode;

PlayerControlMapping::PlayerControlMapping(KeyCode up, KeyCode down, KeyCode right, KeyCode left,
                                           KeyCode action, KeyCode hold, KeyCode up2, KeyCode down2,
                                           KeyCode right2, KeyCode left2) {
    // The position in this array is cast to BoundControls, so the order must match the enum's
    // values: action, at index 4, is stored under the control whose value is 4.
    const KeyCode keys[kBoundControlCount] = {up, down, right, left, action, hold, up2, down2, right2, left2};
    for (int control = 0; control < kBoundControlCount; ++control)
        MyMapping[static_cast<BoundControls>(control)] = keys[control];
}

KeyCode PlayerControlMapping::Key(BoundControls control) const {
    const auto found = MyMapping.find(control);
    return found == MyMapping.end() ? KeyCode::None : found->second;
}

const KeyBindTable& KeyBindTables::DefaultKeyBinds() {
    static const KeyBindTable defaults = {
        {1, PlayerControlMapping(KeyCode::W, KeyCode::S, KeyCode::D, KeyCode::A, KeyCode::Space, KeyCode::B,
                                 KeyCode::I, KeyCode::K, KeyCode::L, KeyCode::J)},
        {2, PlayerControlMapping(KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::RightArrow,
                                 KeyCode::LeftArrow, KeyCode::Return, KeyCode::RightShift, KeyCode::Keypad8,
                                 KeyCode::Keypad5, KeyCode::Keypad6, KeyCode::Keypad4)},
    };
    return defaults;
}

KeyBindTable& KeyBindTables::KeyBinds() {
    static KeyBindTable working = DefaultKeyBinds();
    return working;
}

void KeyBindTables::ResetKeyBinds() {
    // Assigns into the same table, so references from KeyBinds stay valid; a pointer from BindsOf
    // should not be kept across this call.
    KeyBinds() = DefaultKeyBinds();
}

KeyCode KeyBindTables::BoundKey(int inputnum, BoundControls control) {
    const PlayerControlMapping* binds = BindsOf(inputnum);
    return binds ? binds->Key(control) : KeyCode::None;
}

const PlayerControlMapping* KeyBindTables::BindsOf(int inputnum) {
    const KeyBindTable& binds = KeyBinds();
    const auto found = binds.find(inputnum);
    return found == binds.end() ? nullptr : &found->second;
}
