#pragma once
// --screenshot: runs the headless game and draws its last frame offscreen into a PNG.

#include <functional>
#include <string>

namespace engine {
class World;
}

// Runs frames frames, the last of them drawn by the SDL backend at the canvas size and saved at
// path (at least one frame: before the first the scene is not built); beforeFrame, when given, runs ahead of
// each frame with the number of frames run so far. False, logged, when it cannot be drawn or written.
bool RunForScreenshot(engine::World& world, int frames, const std::string& path,
                      const std::function<void(int)>& beforeFrame = {});

