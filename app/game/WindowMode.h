#pragma once
// The game in its window: 1280 x 720, resizable, the canvas letterboxed, until it is closed or
// the game quits.

#include <functional>

namespace engine {
class World;
}
struct ComputerSeats;
struct MapChoice;
struct CommandLine;

// Starts what the window shows: the menu scene (no map), or a local two-player match on the chosen
// map with the computer players asked for. Without the match launcher the match falls back to the
// demo scene and answers false.
bool StartWindowedGame(engine::World& world, const MapChoice* map, bool mirror, const ComputerSeats& computers);

// Runs the world in the window; maxFrames > 0 closes it after that many frames; beforeFrame, when
// given, runs before each frame with the frames run so far. Quitting the game closes it too;
// either way the preferences are saved. False, logged, when no window can be opened (no display).
bool RunInWindow(engine::World& world, int maxFrames, std::function<void(int framesRun)> beforeFrame = {});

// The game in the window, on the menus or on a local match on the command line's map (with its
// script), until it is closed or the game quits; the program's exit code.
int RunWindow(const CommandLine& options);
