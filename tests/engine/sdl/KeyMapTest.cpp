/*
 * Checks the tables that turn SDL's keys, mouse buttons, controller buttons and controller axes
 * into the engine's own numbers. The functions are called directly with constants, so no window,
 * device or input state is involved. What has no engine number yields 0 for a key and -1 for a
 * mouse or pad button.
 */
#include "engine/sdl/KeyMap.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

TEST(KeyMapTest, SdlKeysBecomeTheEngineNumbersTheGameStores) {
    struct Case {
        SDL_Keycode sdl;
        int engine;
    };
    // Printable keys keep their character code, while others are moved into runs: keypad digits
    // start at 256, so 4 is 256 + 4 = 260, and F1 to F15 run from 282 to 296.
    const Case cases[] = {
        {SDLK_w, 119},
        {SDLK_a, 97},
        {SDLK_z, 122},
        {SDLK_0, 48},
        {SDLK_SPACE, 32},
        {SDLK_RETURN, 13},
        {SDLK_ESCAPE, 27},
        {SDLK_BACKSPACE, 8},
        {SDLK_TAB, 9},
        {SDLK_DELETE, 127},
        {SDLK_MINUS, 45},
        {SDLK_LEFTBRACKET, 91},
        {SDLK_BACKQUOTE, 96},
        {SDLK_UP, 273},
        {SDLK_DOWN, 274},
        {SDLK_RIGHT, 275},
        {SDLK_LEFT, 276},
        {SDLK_RSHIFT, 303},
        {SDLK_LSHIFT, 304},
        {SDLK_RCTRL, 305},
        {SDLK_LCTRL, 306},
        {SDLK_RALT, 307},
        {SDLK_LALT, 308},
        {SDLK_KP_0, 256},
        {SDLK_KP_4, 260},
        {SDLK_KP_5, 261},
        {SDLK_KP_6, 262},
        {SDLK_KP_8, 264},
        {SDLK_KP_9, 265},
        {SDLK_KP_PERIOD, 266},
        {SDLK_KP_ENTER, 271},
        {SDLK_INSERT, 277},
        {SDLK_PAGEDOWN, 281},
        {SDLK_F1, 282},
        {SDLK_F12, 293},
        {SDLK_F15, 296},
        {SDLK_CAPSLOCK, 301},
        {SDLK_PAUSE, 19},
        {SDLK_PRINTSCREEN, 316},
        {SDLK_MENU, 319},
        // Keys the engine has no number for.
        {SDLK_AUDIOPLAY, 0},
        {SDLK_F24, 0},
        {SDLK_BRIGHTNESSUP, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<int>(ToKeyCode(c.sdl)), c.engine) << SDL_GetKeyName(c.sdl);
}

TEST(KeyMapTest, MouseButtonsPrimarySecondaryMiddle) {
    EXPECT_EQ(ToMouseButton(SDL_BUTTON_LEFT), 0);
    // SDL numbers the buttons left 1, middle 2, right 3, so subtracting one would swap right and
    // middle.
    EXPECT_EQ(ToMouseButton(SDL_BUTTON_RIGHT), 1);
    EXPECT_EQ(ToMouseButton(SDL_BUTTON_MIDDLE), 2);
    EXPECT_EQ(ToMouseButton(SDL_BUTTON_X2), 4);
    EXPECT_EQ(ToMouseButton(9), -1);
}

TEST(KeyMapTest, ControllerButtonsAndAxesFollowThePadLayout) {
    struct Button {
        SDL_GameControllerButton sdl;
        int index;
    };
    // The order is not SDL's: Start is 6 there and 7 here, and the directions go clockwise from
    // up, where SDL has up, down, left, right.
    const Button buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, 0},
        {SDL_CONTROLLER_BUTTON_B, 1},
        {SDL_CONTROLLER_BUTTON_X, 2},
        {SDL_CONTROLLER_BUTTON_Y, 3},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
        {SDL_CONTROLLER_BUTTON_BACK, 6},
        {SDL_CONTROLLER_BUTTON_START, 7},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, 11},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 12},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 13},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 14},
        {SDL_CONTROLLER_BUTTON_MISC1, -1},
    };
    for (const Button& b : buttons) EXPECT_EQ(ToPadButton(b.sdl), b.index) << b.sdl;

    struct Axis {
        SDL_GameControllerAxis sdl;
        int index;
        Sint16 raw;
        float value;
    };
    // Only the sticks' vertical axes change sign, which is why the conversion needs the axis as
    // well as the raw value. Triggers run from 0 to 1.
    const Axis axes[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 0, 32767, 1},
        {SDL_CONTROLLER_AXIS_LEFTX, 0, -32768, -1},
        // Pushing a stick up reads positive.
        {SDL_CONTROLLER_AXIS_LEFTY, 1, -32768, 1},
        {SDL_CONTROLLER_AXIS_RIGHTX, 2, 16384, 0.5f},
        {SDL_CONTROLLER_AXIS_RIGHTY, 3, 32767, -1},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 4, 32767, 1},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 5, 0, 0},
    };
    for (const Axis& a : axes) {
        EXPECT_EQ(ToPadAxis(a.sdl), a.index) << a.sdl;
        // The raw range is lopsided, -32768 to 32767, so the tolerance accepts a half or full push
        // that is a hair off.
        EXPECT_NEAR(ToPadAxisValue(a.sdl, a.raw), a.value, 1e-3) << a.sdl << " " << a.raw;
    }
}

}  // namespace
}  // namespace engine::sdl
