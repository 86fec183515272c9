/*
 * Turns key codes into their spelled names and back, and tells whether a stored number is a key.
 * Codes below the joystick range are looked up in a fixed table, while joystick names are computed
 * from the code by division and remainder. Parse searches the same table and then compares against
 * the names that Name produces, so both directions share one spelling. IsKey also relies on Name,
 * so a number counts as a key exactly when it is above zero, below KeyCode::Count and has a name.
 * Nothing here changes after start-up, and a failed lookup gives an empty optional.
 */
#include "engine/KeyNames.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace engine {
namespace {

// One table row. The table is constexpr and both lookups scan it from the front, so where two rows
// share a key or a name the first one wins.
struct NamedKey {
    KeyCode key;
    // Points at a string literal, so it stays valid for the whole run. Changing the text changes
    // what Name writes and what Parse accepts together, and names saved under the old spelling no
    // longer parse.
    const char* name;
};

// Every key of the numbering below the joystick buttons, in order.
constexpr NamedKey Keys[] = {
    {KeyCode::Backspace, "Backspace"},
    {KeyCode::Tab, "Tab"},
    {KeyCode::Clear, "Clear"},
    {KeyCode::Return, "Return"},
    {KeyCode::Pause, "Pause"},
    {KeyCode::Escape, "Escape"},
    {KeyCode::Space, "Space"},
    {KeyCode::Exclaim, "Exclaim"},
    {KeyCode::DoubleQuote, "DoubleQuote"},
    {KeyCode::Hash, "Hash"},
    {KeyCode::Dollar, "Dollar"},
    {KeyCode::Percent, "Percent"},
    {KeyCode::Ampersand, "Ampersand"},
    {KeyCode::Quote, "Quote"},
    {KeyCode::LeftParen, "LeftParen"},
    {KeyCode::RightParen, "RightParen"},
    {KeyCode::Asterisk, "Asterisk"},
    {KeyCode::Plus, "Plus"},
    {KeyCode::Comma, "Comma"},
    {KeyCode::Minus, "Minus"},
    {KeyCode::Period, "Period"},
    {KeyCode::Slash, "Slash"},
    {KeyCode::Alpha0, "Alpha0"},
    {KeyCode::Alpha1, "Alpha1"},
    {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"},
    {KeyCode::Alpha4, "Alpha4"},
    {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"},
    {KeyCode::Alpha7, "Alpha7"},
    {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::Colon, "Colon"},
    {KeyCode::Semicolon, "Semicolon"},
    {KeyCode::Less, "Less"},
    {KeyCode::Equals, "Equals"},
    {KeyCode::Greater, "Greater"},
    {KeyCode::Question, "Question"},
    {KeyCode::At, "At"},
    {KeyCode::LeftBracket, "LeftBracket"},
    {KeyCode::Backslash, "Backslash"},
    {KeyCode::RightBracket, "RightBracket"},
    {KeyCode::Caret, "Caret"},
    {KeyCode::Underscore, "Underscore"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::A, "A"},
    {KeyCode::B, "B"},
    {KeyCode::C, "C"},
    {KeyCode::D, "D"},
    {KeyCode::E, "E"},
    {KeyCode::F, "F"},
    {KeyCode::G, "G"},
    {KeyCode::H, "H"},
    {KeyCode::I, "I"},
    {KeyCode::J, "J"},
    {KeyCode::K, "K"},
    {KeyCode::L, "L"},
    {KeyCode::M, "M"},
    {KeyCode::N, "N"},
    {KeyCode::O, "O"},
    {KeyCode::P, "P"},
    {KeyCode::Q, "Q"},
    {KeyCode::R, "R"},
    {KeyCode::S, "S"},
    {KeyCode::T, "T"},
    {KeyCode::U, "U"},
    {KeyCode::V, "V"},
    {KeyCode::W, "W"},
    {KeyCode::X, "X"},
    {KeyCode::Y, "Y"},
    {KeyCode::Z, "Z"},
    {KeyCode::LeftCurlyBracket, "LeftCurlyBracket"},
    {KeyCode::Pipe, "Pipe"},
    {KeyCode::RightCurlyBracket, "RightCurlyBracket"},
    {KeyCode::Tilde, "Tilde"},
    {KeyCode::Delete, "Delete"},
    {KeyCode::Keypad0, "Keypad0"},
    {KeyCode::Keypad1, "Keypad1"},
    {KeyCode::Keypad2, "Keypad2"},
    {KeyCode::Keypad3, "Keypad3"},
    {KeyCode::Keypad4, "Keypad4"},
    {KeyCode::Keypad5, "Keypad5"},
    {KeyCode::Keypad6, "Keypad6"},
    {KeyCode::Keypad7, "Keypad7"},
    {KeyCode::Keypad8, "Keypad8"},
    {KeyCode::Keypad9, "Keypad9"},
    {KeyCode::KeypadPeriod, "KeypadPeriod"},
    {KeyCode::KeypadDivide, "KeypadDivide"},
    {KeyCode::KeypadMultiply, "KeypadMultiply"},
    {KeyCode::KeypadMinus, "KeypadMinus"},
    {KeyCode::KeypadPlus, "KeypadPlus"},
    {KeyCode::KeypadEnter, "KeypadEnter"},
    {KeyCode::KeypadEquals, "KeypadEquals"},
    {KeyCode::UpArrow, "UpArrow"},
    {KeyCode::DownArrow, "DownArrow"},
    {KeyCode::RightArrow, "RightArrow"},
    {KeyCode::LeftArrow, "LeftArrow"},
    {KeyCode::Insert, "Insert"},
    {KeyCode::Home, "Home"},
    {KeyCode::End, "End"},
    {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::F1, "F1"},
    {KeyCode::F2, "F2"},
    {KeyCode::F3, "F3"},
    {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"},
    {KeyCode::F6, "F6"},
    {KeyCode::F7, "F7"},
    {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"},
    {KeyCode::F10, "F10"},
    {KeyCode::F11, "F11"},
    {KeyCode::F12, "F12"},
    {KeyCode::F13, "F13"},
    {KeyCode::F14, "F14"},
    {KeyCode::F15, "F15"},
    {KeyCode::Numlock, "Numlock"},
    {KeyCode::CapsLock, "CapsLock"},
    {KeyCode::ScrollLock, "ScrollLock"},
    {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftShift, "LeftShift"},
    {KeyCode::RightControl, "RightControl"},
    {KeyCode::LeftControl, "LeftControl"},
    {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftAlt, "LeftAlt"},
    {KeyCode::RightCommand, "RightCommand"},
    {KeyCode::LeftCommand, "LeftCommand"},
    {KeyCode::LeftWindows, "LeftWindows"},
    {KeyCode::RightWindows, "RightWindows"},
    {KeyCode::AltGr, "AltGr"},
    {KeyCode::Help, "Help"},
    {KeyCode::Print, "Print"},
    {KeyCode::SysReq, "SysReq"},
    {KeyCode::Break, "Break"},
    {KeyCode::Menu, "Menu"},
    {KeyCode::Mouse0, "Mouse0"},
    {KeyCode::Mouse1, "Mouse1"},
    {KeyCode::Mouse2, "Mouse2"},
    {KeyCode::Mouse3, "Mouse3"},
    {KeyCode::Mouse4, "Mouse4"},
    {KeyCode::Mouse5, "Mouse5"},
    {KeyCode::Mouse6, "Mouse6"},
};

// Splits the numbering in two: every code from here up to KeyCode::Count is named by arithmetic
// and never looked up in Keys. A key of another kind numbered inside that range would come out
// with a joystick name.
constexpr int FirstJoystickButton = static_cast<int>(KeyCode::JoystickButton0);

}  // namespace

// Tries the joystick range first and the table second. Negative codes, gaps in the numbering and
// codes from KeyCode::Count upwards fall through to the table, match no row and give nullopt.
std::optional<std::string> KeyNames::Name(KeyCode key) {
    const int code = static_cast<int>(key);
    if (code >= FirstJoystickButton && code < static_cast<int>(KeyCode::Count)) {
        // Each joystick owns a run of kJoystickKeyButtons consecutive codes. An offset of
        // kJoystickKeyButtons + 3 therefore gives joystick 1 and button 3, named
        // "Joystick1Button3".
        const int joystick = (code - FirstJoystickButton) / kJoystickKeyButtons;
        const int button = (code - FirstJoystickButton) % kJoystickKeyButtons;
        // The first run carries no joystick number, so an offset of 3 gives "JoystickButton3" and
        // not "Joystick0Button3".
        return (joystick == 0 ? std::string("Joystick") : "Joystick" + std::to_string(joystick)) + "Button" +
               std::to_string(button);
    }
    const auto found = std::find_if(std::begin(Keys), std::end(Keys), [key](const NamedKey& k) { return k.key == key; });
    if (found == std::end(Keys)) return std::nullopt;
    return std::string(found->name);
}

// The range is tested before the cast, so zero, negative and too large numbers are turned away
// without a lookup. Name then rules out the gaps between keys.
bool KeyNames::IsKey(int code) {
    return code > 0 && code < static_cast<int>(KeyCode::Count) && Name(static_cast<KeyCode>(code)).has_value();
}

// The match is exact, including case: "space" or a name with a blank around it finds nothing, and
// neither does an empty name.
std::optional<KeyCode> KeyNames::Parse(std::string_view name) {
    for (const NamedKey& k : Keys)
        if (name == k.name) return k.key;
    // Joystick names are generated one by one and compared, which keeps the format in Name alone.
    // The cost is a string built for each code tried, and an unknown name pays for the whole
    // range.
    for (int code = FirstJoystickButton; code < static_cast<int>(KeyCode::Count); ++code)
        if (Name(static_cast<KeyCode>(code)) == name) return static_cast<KeyCode>(code);
    // Reached only after both the table and the whole joystick range have failed to match.
    return std::nullopt;
}

}  // namespace engine
