#pragma once
// Runs the world in a window until it is closed: the real clock, the SDL render and audio
// backends, the event pump at the start of every frame, and frames paced by the display's refresh
// or, without vsync, capped at the frame rate. The world's backends and clock are put back to the
// headless ones afterwards.

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace engine::sdl {

struct WindowOptions {
    std::string title = "Beamfield";
    int width = 1280;
    int height = 720;
    double frameRate = 60;
    // Stops after that many frames; 0 runs until the window is closed.
    int maxFrames = 0;
    // Called before each frame with the number of frames run so far (scripted input).
    std::function<void(int framesRun)> beforeFrame;
};

// False (logged) when no window could be opened.
bool RunWindowed(World& world, const WindowOptions& options);

}  // namespace engine::sdl
