#pragma once
// The names of the engine's key codes as the numbering spells them ("Space", "UpArrow",
// "Keypad8", "RightShift", "Joystick1Button3"), for the key-bind screen and the input scripts;
// and whether a stored number is a key at all.

#include <optional>
#include <string>
#include <string_view>

#include "engine/KeyCodes.h"

namespace engine {

struct KeyNames {
    KeyNames() = delete;

    // None for a number that is no key of the numbering.
    static std::optional<std::string> Name(KeyCode key);
    // The key of that name (as Name spells it); none for a name that is no key.
    static std::optional<KeyCode> Parse(std::string_view name);
    static bool IsKey(int code);
};

}  // namespace engine
