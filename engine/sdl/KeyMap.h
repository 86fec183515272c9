#pragma once
// SDL's keys and controller buttons in the engine's numbering (KeyCodes.h, and the gamepad index
// layout of Input.h).

#include <SDL.h>

#include "engine/KeyCodes.h"

namespace engine::sdl {

// KeyCode::None for keys the engine has no number for.
KeyCode ToKeyCode(SDL_Keycode key);

// Mouse buttons: 0 primary, 1 secondary, 2 middle, 3-4 the side buttons; -1 for others.
int ToMouseButton(Uint8 sdlButton);

// Pad buttons: 0-3 faces (bottom, right, left, top), 4-5 shoulders, 6 Back, 7 Start, 8-9 stick
// presses, 10 Guide, 11-14 d-pad up, right, down, left; -1 for others.
int ToPadButton(SDL_GameControllerButton button);

// Pad axes: 0-1 left stick, 2-3 right stick, 4-5 left and right trigger; -1 for others.
int ToPadAxis(SDL_GameControllerAxis axis);
// Sticks -1..1 with up and right positive; triggers 0..1.
float ToPadAxisValue(SDL_GameControllerAxis axis, Sint16 value);

}  // namespace engine::sdl
