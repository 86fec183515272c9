/*
 * Translates SDL key codes, mouse buttons and controller input into the engine's numbers through
 * stateless functions. Keys pass a range test first and a table search second, while buttons and
 * axes go through switches that yield -1 for what they do not list. A controller axis takes two
 * independent calls, one for its index and one for its scaled value, both given the same SDL axis.
 */
#include "engine/sdl/KeyMap.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {

namespace {

// Keys whose SDL code is not already the engine's number (printable keys and a few controls are
// their ASCII codes in both).
constexpr std::pair<SDL_Keycode, KeyCode> kNamedKeys[] = {
    {SDLK_CLEAR, KeyCode::Clear},
    {SDLK_PAUSE, KeyCode::Pause},
    {SDLK_KP_0, KeyCode::Keypad0},
    {SDLK_KP_1, KeyCode::Keypad1},
    {SDLK_KP_2, KeyCode::Keypad2},
    {SDLK_KP_3, KeyCode::Keypad3},
    {SDLK_KP_4, KeyCode::Keypad4},
    {SDLK_KP_5, KeyCode::Keypad5},
    {SDLK_KP_6, KeyCode::Keypad6},
    {SDLK_KP_7, KeyCode::Keypad7},
    {SDLK_KP_8, KeyCode::Keypad8},
    {SDLK_KP_9, KeyCode::Keypad9},
    {SDLK_KP_PERIOD, KeyCode::KeypadPeriod},
    {SDLK_KP_DIVIDE, KeyCode::KeypadDivide},
    {SDLK_KP_MULTIPLY, KeyCode::KeypadMultiply},
    {SDLK_KP_MINUS, KeyCode::KeypadMinus},
    {SDLK_KP_PLUS, KeyCode::KeypadPlus},
    {SDLK_KP_ENTER, KeyCode::KeypadEnter},
    {SDLK_KP_EQUALS, KeyCode::KeypadEquals},
    {SDLK_UP, KeyCode::UpArrow},
    {SDLK_DOWN, KeyCode::DownArrow},
    {SDLK_RIGHT, KeyCode::RightArrow},
    {SDLK_LEFT, KeyCode::LeftArrow},
    {SDLK_INSERT, KeyCode::Insert},
    {SDLK_HOME, KeyCode::Home},
    {SDLK_END, KeyCode::End},
    {SDLK_PAGEUP, KeyCode::PageUp},
    {SDLK_PAGEDOWN, KeyCode::PageDown},
    {SDLK_F1, KeyCode::F1},
    {SDLK_F2, KeyCode::F2},
    {SDLK_F3, KeyCode::F3},
    {SDLK_F4, KeyCode::F4},
    {SDLK_F5, KeyCode::F5},
    {SDLK_F6, KeyCode::F6},
    {SDLK_F7, KeyCode::F7},
    {SDLK_F8, KeyCode::F8},
    {SDLK_F9, KeyCode::F9},
    {SDLK_F10, KeyCode::F10},
    {SDLK_F11, KeyCode::F11},
    {SDLK_F12, KeyCode::F12},
    {SDLK_F13, KeyCode::F13},
    {SDLK_F14, KeyCode::F14},
    {SDLK_F15, KeyCode::F15},
    {SDLK_NUMLOCKCLEAR, KeyCode::Numlock},
    {SDLK_CAPSLOCK, KeyCode::CapsLock},
    {SDLK_SCROLLLOCK, KeyCode::ScrollLock},
    {SDLK_RSHIFT, KeyCode::RightShift},
    {SDLK_LSHIFT, KeyCode::LeftShift},
    {SDLK_RCTRL, KeyCode::RightControl},
    {SDLK_LCTRL, KeyCode::LeftControl},
    {SDLK_RALT, KeyCode::RightAlt},
    {SDLK_LALT, KeyCode::LeftAlt},
    {SDLK_LGUI, KeyCode::LeftWindows},
    {SDLK_RGUI, KeyCode::RightWindows},
    {SDLK_MODE, KeyCode::AltGr},
    {SDLK_HELP, KeyCode::Help},
    {SDLK_PRINTSCREEN, KeyCode::Print},
    {SDLK_SYSREQ, KeyCode::SysReq},
    {SDLK_MENU, KeyCode::Menu},
    {SDLK_APPLICATION, KeyCode::Menu},
};

// ASCII codes that are engine keys as they stand: controls, punctuation, digits, lowercase letters.
bool IsAsciiKey(SDL_Keycode key) {
    switch (key) {
        // These controls lie outside the ranges tested below: 8, 9, 13, 27 and 127.
        case SDLK_BACKSPACE:
        case SDLK_TAB:
        case SDLK_RETURN:
        case SDLK_ESCAPE:
        case SDLK_DELETE:
            return true;
        default:
            // The gap from 65 to 90 leaves out capital letters, since SDL reports a letter key by
            // its lowercase code: A arrives as 97. Keys without a character have bit 30 set in
            // their code and so fall far above 126.
            return (key >= 32 && key <= 64) || (key >= 91 && key <= 126);
    }
}

}  // namespace

KeyCode ToKeyCode(SDL_Keycode key) {
    // The cast holds only because both sides share these numbers; other keys need the table.
    if (IsAsciiKey(key)) return static_cast<KeyCode>(key);
    // A linear search where the first match wins. Two SDL keys may lead to one code, as the menu
    // and application keys do, so the table has no unique inverse.
    for (const auto& [sdlKey, code] : kNamedKeys)
        if (sdlKey == key) return code;
    return KeyCode::None;
}

int ToMouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        // SDL counts left, middle, right as 1, 2, 3, so right and middle change places here
        // besides the shift by one.
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        case SDL_BUTTON_X2:
            return 4;
        default:
            return -1;
    }
}

int ToPadButton(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        // From here the numbers part from SDL's, where Back is 4 and the shoulders are 9 and 10,
        // so a cast would not do.
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 10;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return 11;
        // SDL orders the d-pad up, down, left, right; this runs clockwise, so down is 12 there and
        // 13 here.
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return 12;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return 13;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return 14;
        default:
            return -1;
    }
}

// The six axes keep SDL's own order; the switch serves to turn invalid values into -1.
int ToPadAxis(SDL_GameControllerAxis axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return 0;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return 1;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return 2;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return 3;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return 4;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return 5;
        default:
            return -1;
    }
}

float ToPadAxisValue(SDL_GameControllerAxis axis, Sint16 value) {
    // The range of Sint16 is lopsided: -32768 / 32767 falls just below -1, which the clamp cuts
    // off.
    const float v = std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
    switch (axis) {
        // SDL's sticks read positive downwards.
        case SDL_CONTROLLER_AXIS_LEFTY:
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return -v;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            // A trigger rests at 0, so a negative reading becomes 0 instead of being passed on.
            return std::max(v, 0.0f);
        default:
            return v;
    }
}

}  // namespace engine::sdl
