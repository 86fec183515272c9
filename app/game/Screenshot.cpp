/*
 * Runs a world for a number of frames with its existing backend, then puts in an offscreen SDL
 * backend for the last one and writes the picture as PNG.
 */
#include "app/game/Screenshot.h"

#include <memory>
#include <optional>

#include "engine/RenderBackend.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderBackend.h"

namespace {

void RunFrame(engine::World& world, int framesRun, const std::function<void(int)>& beforeFrame) {
    if (beforeFrame) beforeFrame(framesRun);
    world.RunFrame();
}

}  // namespace

bool RunForScreenshot(engine::World& world, int frames, const std::string& path,
                      const std::function<void(int)>& beforeFrame) {
    if (frames < 1) return false;
    // Only the frame that is kept needs drawing.
    for (int i = 0; i + 1 < frames; ++i) RunFrame(world, i, beforeFrame);
    auto backend =
        engine::sdl::SdlRenderBackend::Offscreen(engine::Screen::width(), engine::Screen::height());
    if (!backend) return false;
    // Ownership moves to the world on the next line; this reference stays usable until the backend
    // is replaced below.
    engine::sdl::SdlRenderBackend& drawer = *backend;
    world.SetRenderBackend(std::move(backend));
    RunFrame(world, frames - 1, beforeFrame);
    const std::optional<engine::sdl::Picture> picture = drawer.target().Capture();
    const bool saved = picture && picture->SavePng(path);
    // Comes after the capture, because replacing the backend ends the life of drawer.
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    return saved;
}
