#pragma once
// The names of the engine's key codes as the numbering spells them ("Space", "UpArrow",
// "Keypad8", "RightShift", "Joystick1Button3"), for the key-bind screen; and whether a stored
// number is a key at all.

#include <optional>
#include <string>

#include "engine/KeyCodes.h"

struct KeyNames {
    KeyNames() = delete;

    // None for a number that is no key of the numbering.
    static std::optional<std::string> Name(engine::KeyCode key);
    static bool IsKey(int code);
};
