#pragma once
// The game in its window: 1280 x 720, resizable, the canvas letterboxed, until it is closed.

namespace engine {
class World;
}

// The scene a windowed game starts in: the arena once it is registered, else the demo.
const char* WindowStartScene();

// Runs the loaded scene in the window; maxFrames > 0 closes it after that many frames. False,
// logged, when no window can be opened (no display).
bool RunInWindow(engine::World& world, int maxFrames);
