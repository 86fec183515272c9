#pragma once
// The building blocks every mission script uses: messages (dismissable, permanent, at the bottom,
// replaced), outlines, the camera's tour of the base, texts, and player 1's income as its gauge
// shows it.

#include <string>

#include "core/TextsKeys.h"
#include "engine/Routine.h"
#include "tutorial/GoalOutlineManager.h"

class Player;

namespace MissionSteps {

// A dismissable message; await it to wait until player 1 has dismissed it (and 0.4 s more).
engine::RoutineRef Show(RandomStrings text);
void Permanent(RandomStrings text);
void Bottom(RandomStrings text);
// Await it: the permanent message swapped for a new one.
engine::RoutineRef Replace(RandomStrings text);
void Delete();
void Outline(GoalOutLines which);
void OutlineIndex(int index);
void HideOutlines();
void ZoomIn();
void ZoomOut();

const std::string& Text(RandomStrings key);
Player* PlayerOne();
// The net income of player 1's team over its grids that reach a bank.
int Income();

// How long a script waits for the camera's tour of the base to settle.
inline constexpr float ZoomWait = 1.1f;
// The pause after a script's first restrictions and after a goal is met.
inline constexpr float ShortWait = 0.4f;

}  // namespace MissionSteps
