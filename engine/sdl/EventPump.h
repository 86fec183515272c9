#pragma once
// Turns SDL's events into the engine's input queue at the start of every frame: keys, typed text,
// the mouse (in canvas pixels through the letterbox, and as a single finger until a touch screen
// is first touched), the fingers of a touch screen, the wheel, game controllers (plugged in or
// out at any time), and the window's close request. Escape is just a key: the game decides what
// it does. F11 and Alt + Enter are the window's own: they switch between a window and the
// desktop's full screen, and the choice is stored (FullscreenPref).

#include <SDL.h>

#include <utility>
#include <vector>

#include "engine/sdl/Letterbox.h"

namespace engine::sdl {

// The stored preference: 1 opens the window on the desktop's full screen.
inline constexpr const char* FullscreenPref = "fullscreen";

class EventPump {
public:
    // Without a window (tests) the mouse maps onto the canvas one to one.
    explicit EventPump(SDL_Window* window);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // Handles every pending SDL event.
    void Pump();
    void Handle(const SDL_Event& event);

    // The window was closed (or the system asked the program to quit).
    bool quitRequested() const { return quit_; }
    int controllerCount() const { return static_cast<int>(controllers_.size()); }

private:
    Letterbox MouseBox() const;
    void MoveMouse(int x, int y);
    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id);
    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type);
    // The engine's id of an SDL finger: small numbers from 1 up, kept while the finger is down
    // (0 is the mouse's finger).
    int FingerId(SDL_FingerID finger, bool lifting);
    // True when the key press was the full-screen switch (and is not handed to the game).
    bool SwitchesFullscreen(const SDL_KeyboardEvent& key);

    SDL_Window* window_;
    bool quit_ = false;
    std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> controllers_;
    std::vector<std::pair<SDL_FingerID, int>> fingers_;
};

}  // namespace engine::sdl
