#pragma once
// The "Demo" scene: a small headless show of the runtime (templates, routines, delayed calls,
// frame updates, destruction) that the game runs until it has scenes of its own.

namespace engine {

// Registers the scene and its templates; safe to call more than once.
void RegisterDemoScene();

struct DemoCounts {
    int made = 0;   // sparks made since the scene loaded
    int alive = 0;  // sparks present now
};
// Read from the scene's spawner; zero when the scene is not loaded.
DemoCounts CurrentDemoCounts();

}  // namespace engine
