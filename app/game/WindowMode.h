#pragma once
// The game in its window: 1280 x 720, resizable, the canvas letterboxed, until it is closed.

namespace engine {
class World;
}

// Starts what the window shows: a local two-player match on "Arena". Without the match launcher it
// falls back to the demo scene and answers false.
bool StartWindowedGame(engine::World& world);

// Runs the world in the window; maxFrames > 0 closes it after that many frames. False, logged,
// when no window can be opened (no display).
bool RunInWindow(engine::World& world, int maxFrames);
