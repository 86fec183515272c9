/*
 * Drains SDL's event queue and passes the events on to Input in the engine's own terms. Pump hands
 * each event to Handle, which translates key, button and axis codes, turns window positions into
 * canvas positions through MouseBox, and keeps two lists: open controllers by SDL instance id, and
 * the fingers now down with their small ids. Full-screen keys are caught before they reach Input.
 * The constructor starts the SDL subsystems; the destructor closes the controllers before it stops
 * them.
 */
#include "engine/sdl/EventPump.h"

#include <algorithm>
#include <string>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Screen.h"
#include "engine/sdl/KeyMap.h"

namespace engine::sdl {

namespace {
// Starting and quitting use the same flags, as SDL counts the starts of each subsystem.
constexpr Uint32 kSubsystems = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER;
}

EventPump::EventPump(SDL_Window* window) : window_(window) {
    if (SDL_InitSubSystem(kSubsystems) != 0)
        Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
    Input::SetMouseActsAsTouch(true);
    float dpi = 0;
    // The first value SDL fills in is the diagonal DPI; without a window, or on failure, Input is
    // told nothing.
    if (window_ && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &dpi, nullptr, nullptr) == 0)
        Input::SetDpi(dpi);
    if (window_) SDL_StartTextInput();
}

EventPump::~EventPump() {
    for (auto& [id, controller] : controllers_) SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(kSubsystems);
}

void EventPump::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

Letterbox EventPump::MouseBox() const {
    // Mouse events come in window units, so the window's size is used, not its output's pixel
    // size. With a 1280 x 720 canvas in a 2560 x 1440 window, mouse (640, 360) is canvas (320,
    // 180).
    int width = Screen::width(), height = Screen::height();
    if (window_) SDL_GetWindowSize(window_, &width, &height);
    return Letterbox::Fit(Screen::width(), Screen::height(), width, height);
}

void EventPump::MoveMouse(int x, int y) {
    Input::SetMousePosition(MouseBox().WindowToCanvas({static_cast<float>(x), static_cast<float>(y)}));
}

void EventPump::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        // Repeats are tested first, so holding F11 switches once and not back and forth.
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is not a new press: the key stays held.
            if (event.key.repeat || SwitchesFullscreen(event.key)) break;
            if (const KeyCode key = ToKeyCode(event.key.keysym.sym); key != KeyCode::None)
                Input::QueueKey(key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Input::QueueText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            MoveMouse(event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Moved first, so the press counts at the place of this click even when no motion
            // event came before it.
            MoveMouse(event.button.x, event.button.y);
            if (const int button = ToMouseButton(event.button.button); button >= 0)
                Input::QueueMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: {
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::ScrollMouse({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger, event.type);
            break;
        // Here the event's number is a device index; in the other controller events it is the
        // instance id.
        case SDL_CONTROLLERDEVICEADDED:
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // A negative number means the engine has no such button, and the event is dropped;
            // mouse buttons and axes work the same way.
            if (const int button = ToPadButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
                button >= 0)
                Input::SetPadButton(event.cbutton.which, button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            if (const int index = ToPadAxis(axis); index >= 0)
                Input::SetPadAxis(event.caxis.which, index, ToPadAxisValue(axis, event.caxis.value));
            break;
        }
        default:
            break;
    }
}

void EventPump::HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    // A real touch screen: the mouse SDL makes from its touches is no second finger.
    Input::SetMouseActsAsTouch(false);
    int width = Screen::width(), height = Screen::height();
    if (window_) SDL_GetWindowSize(window_, &width, &height);
    // SDL gives fractions of the window, from its top left.
    const Vector2 position = MouseBox().WindowToCanvas(
        {std::clamp(finger.x, 0.0f, 1.0f) * static_cast<float>(width), std::clamp(finger.y, 0.0f, 1.0f) * static_cast<float>(height)});
    const int id = FingerId(finger.fingerId, type == SDL_FINGERUP);
    if (type == SDL_FINGERDOWN)
        Input::BeginTouch(id, position);
    else if (type == SDL_FINGERMOTION)
        Input::MoveTouch(id, position);
    else
        Input::EndTouch(id);
}

// With fingers 1 and 2 down and 1 then lifted, the next finger gets 1 again, the lowest free
// number. The lift of an unknown finger gets a free number too but is not stored, so no entry is
// left behind.
int EventPump::FingerId(SDL_FingerID finger, bool lifting) {
    const auto known = std::find_if(fingers_.begin(), fingers_.end(),
                                    [finger](const auto& entry) { return entry.first == finger; });
    if (known != fingers_.end()) {
        const int id = known->second;
        if (lifting) fingers_.erase(known);
        return id;
    }
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& entry) { return entry.second == id; })) ++id;
    if (!lifting) fingers_.emplace_back(finger, id);
    return id;
}

// More than a test: when Handle asks about a key, the switch itself happens here, on the press
// only.
bool EventPump::SwitchesFullscreen(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    if (!(code == SDLK_F11 || (alt && (code == SDLK_RETURN || code == SDLK_KP_ENTER)))) return false;
    // The release goes nowhere either, so the game never sees half a key.
    if (key.type != SDL_KEYDOWN || !window_) return true;
    // The desktop flag has more than one bit, one of them shared with plain full screen, so the
    // masked value is compared with the whole flag.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        Log::Warning(std::string("The window could not switch full screen: ") + SDL_GetError());
        return true;
    }
    // Stored only after the switch worked, so the preference matches the window; full is the state
    // before the switch.
    PlayerPrefs::SetInt(FullscreenPref, full ? 0 : 1);
    PlayerPrefs::Save();
    return true;
}

void EventPump::OpenController(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    const bool known = std::any_of(controllers_.begin(), controllers_.end(),
                                   [id](const auto& entry) { return entry.first == id; });
    // SDL gives -1 for an index that is not valid. A device already in the list is skipped, or its
    // pad would be connected twice.
    if (id < 0 || known) return;
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    controllers_.emplace_back(id, controller);
    Input::ConnectPad(id, name ? name : "Gamepad");
    Log::Info(std::string("Game controller connected: ") + (name ? name : "Gamepad"));
}

void EventPump::CloseController(SDL_JoystickID id) {
    const auto at = std::find_if(controllers_.begin(), controllers_.end(),
                                 [id](const auto& entry) { return entry.first == id; });
    // A controller that could not be opened has no entry, so its removal tells Input nothing.
    if (at == controllers_.end()) return;
    SDL_GameControllerClose(at->second);
    controllers_.erase(at);
    Input::DisconnectPad(id);
    Log::Info("Game controller disconnected");
}

}  // namespace engine::sdl
