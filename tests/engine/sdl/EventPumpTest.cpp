/*
 * Feeds SDL events to an EventPump and checks what the engine's Input then reports. Events go in
 * either straight through Handle or by way of SDL's own queue and Pump, and each test starts a new
 * Input frame before it reads keys, mouse, touches or pads. Input, Screen, Files and PlayerPrefs
 * are global state, so the fixture resets the input around its tests, and the full-screen test,
 * which needs a real window and stored preferences, sets up and puts back its own.
 */
#include "engine/sdl/EventPump.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <optional>

#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {
namespace {

class EventPumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        Screen::SetSize(1280, 720);
        made.emplace(nullptr);
    }
    void TearDown() override { Input::Reset(); }
    // Input shows what the pump handed over once a frame begins, so tests call this between Handle
    // and their checks. Events handled before one call all land in the same frame.
    static void Frame() { Input::BeginFrame(1.0f / 60); }

    static SDL_Event Key(SDL_Keycode key, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: only the member that belongs to the type may be filled, and motion
        // events carry no button.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }

    // Made after the input is reset: the pump switches the mouse-as-finger on.
    std::optional<EventPump> made;
    EventPump& pump = *made;
};

TEST_F(EventPumpTest, KeysArriveInTheEngineNumberingAndRepeatsAreNotPresses) {
    pump.Handle(Key(SDLK_w, true));
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    // The key is still down, so SDL's repeat keeps it held without a second press edge.
    pump.Handle(Key(SDLK_w, true, true));
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::W));
    pump.Handle(Key(SDLK_w, false));
    // Handled in the same frame as W's release: neither edge may hide the other.
    pump.Handle(Key(SDLK_KP_4, true));
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Keypad4));
}

TEST_F(EventPumpTest, TypedTextIsPassedOn) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Three bytes and the terminator, well within the event's fixed text array. The two bytes
    // after the h form one UTF-8 character, which must arrive unsplit.
    std::strcpy(e.text.text, "h\xC3\xA9");
    pump.Handle(e);
    Frame();
    EXPECT_EQ(Input::inputString(), "h\xC3\xA9");
}

TEST_F(EventPumpTest, TheMouseIsInCanvasPixelsFromTheBottomAndActsAsAFinger) {
    // SDL counts y from the top, the canvas from the bottom: on 720 rows, 20 becomes 720 - 20 =
    // 700, and the press at 700 below becomes 20.
    pump.Handle(Mouse(SDL_MOUSEMOTION, 100, 20));
    Frame();
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 700));
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 200, 700));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(200, 20));
    pump.Handle(Mouse(SDL_MOUSEBUTTONUP, 200, 700));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(EventPumpTest, FingersArriveInCanvasPixelsWithSmallIdsAndTakeOverFromTheMouse) {
    // SDL gives finger positions as fractions of the window, from 0 to 1 with y running down, not
    // as pixels.
    const auto finger = [](Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    };
    // A quarter across and down 1280 x 720 is x 320 and y 720 - 180 = 540. SDL's large finger id
    // becomes 1, the lowest free one.
    pump.Handle(finger(SDL_FINGERDOWN, 900001, 0.25f, 0.25f));
    pump.Handle(finger(SDL_FINGERDOWN, 77, 0.75f, 0.5f));
    pump.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));  // made by SDL from the first finger
    Frame();
    // Still two: the mouse press must not add a third touch while real fingers are down.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 540));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
    pump.Handle(finger(SDL_FINGERUP, 900001, 0.25f, 0.25f));
    pump.Handle(finger(SDL_FINGERMOTION, 77, 0.5f, 1.0f));
    Frame();
    // A lifted finger stays listed for the frame in which it ended, so finger 77 is still at index
    // 1 here.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(640, 0));
    // A new finger takes the free id again.
    pump.Handle(finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    // The ended touch has now left the list, so finger 77 moves to index 0 with its id 2, and the
    // new finger follows it with id 1.
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
}

TEST_F(EventPumpTest, ControllerEventsMoveThePadWithThatInstanceId) {
    // Connected by hand under id 42, the id both events carry in their which field, so no device
    // is needed.
    Input::ConnectPad(42, "Test pad");
    SDL_Event press{};
    press.type = SDL_CONTROLLERBUTTONDOWN;
    press.cbutton.which = 42;
    press.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    SDL_Event stick{};
    stick.type = SDL_CONTROLLERAXISMOTION;
    stick.caxis.which = 42;
    stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    stick.caxis.value = -32768;
    pump.Handle(press);
    pump.Handle(stick);
    Frame();
    ASSERT_NE(Input::GetGamepad(0), nullptr);
    EXPECT_TRUE(Input::GetGamepad(0)->GetButtonDown(7));
    // SDL reads a stick pushed up as negative, so the lowest raw value, -32768, comes out as +1.
    EXPECT_FLOAT_EQ(Input::GetGamepad(0)->GetAxis(1), 1);
}

TEST_F(EventPumpTest, PluggingAControllerInAndOutConnectsAndDisconnectsItsPad) {
    // Six axes, fifteen buttons and no hats. The result is a device index, which the detach call
    // below takes too, or negative on failure; then the test is skipped.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    if (device < 0) GTEST_SKIP() << "no virtual joysticks here: " << SDL_GetError();
    // Pump instead of Handle, because SDL itself queues the events for plugging in and out.
    pump.Pump();
    Frame();
    ASSERT_EQ(Input::gamepads().size(), 1u);
    EXPECT_EQ(pump.controllerCount(), 1);
    SDL_JoystickDetachVirtual(device);
    pump.Pump();
    Frame();
    EXPECT_TRUE(Input::gamepads().empty());
    EXPECT_EQ(pump.controllerCount(), 0);
}

TEST_F(EventPumpTest, TheCloseRequestIsNoticed) {
    EXPECT_FALSE(pump.quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    pump.Pump();
    EXPECT_TRUE(pump.quitRequested());
}


// F11 and Alt + Enter are the window's: they switch it to the desktop's full screen and back, the
// game never sees them, and the next window opens as the player left it.
TEST(FullscreenSwitchTest, F11AndAltEnterSwitchTheWindowStoreTheChoiceAndNeverReachTheGame) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    const std::string config = ::testing::TempDir() + "beamfield-fullscreen-" + std::to_string(::getpid());
    Files::SetConfigPath(config);
    PlayerPrefs::Unload();
    Input::Reset();
    Screen::SetSize(1280, 720);
    std::unique_ptr<Window> window = Window::Open("fullscreen", 320, 180);
    ASSERT_TRUE(window);
    const auto full = [&] {
        // The desktop flag is made of several bits, one shared with plain full screen, so the
        // whole mask is compared instead of testing for non-zero.
        return (SDL_GetWindowFlags(window->window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    };
    {
        // The pump is given the window's raw pointer, so this block ends it before the window is
        // reset.
        EventPump pump(window->window());
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F11;
        pump.Handle(key);
        Input::BeginFrame(1.0f / 60);
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::F11));
        EXPECT_TRUE(full());
        EXPECT_EQ(PlayerPrefs::GetInt(FullscreenPref), 1);

        key.key.keysym.sym = SDLK_RETURN;
        key.key.keysym.mod = KMOD_LALT;
        pump.Handle(key);
        Input::BeginFrame(1.0f / 60);
        EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return)) << "Alt + Enter does not also press the menu's Return";
        EXPECT_FALSE(full());
        EXPECT_EQ(PlayerPrefs::GetInt(FullscreenPref), 0);
        // The third switch: on by F11, off by Alt + Enter, and now on again. This leaves full
        // screen as the stored choice for the reopened window to show.
        pump.Handle(key);
    }
    window.reset();
    PlayerPrefs::Unload();
    window = Window::Open("fullscreen", 320, 180);
    ASSERT_TRUE(window);
    EXPECT_TRUE(full()) << "the stored choice";
    window.reset();
    PlayerPrefs::Unload();
    Files::SetConfigPath("");
    std::filesystem::remove_all(config);
    Input::Reset();
}

}  // namespace
}  // namespace engine::sdl
