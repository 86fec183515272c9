#include "app/game/Screenshot.h"

#include <memory>
#include <optional>

#include "engine/RenderBackend.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/sdl/SdlRenderBackend.h"

bool RunForScreenshot(engine::World& world, int frames, const std::string& path) {
    // Only the frame that is kept needs drawing.
    world.RunFrames(frames - 1);
    auto backend =
        engine::sdl::SdlRenderBackend::Offscreen(engine::Screen::width(), engine::Screen::height());
    if (!backend) return false;
    if (frames <= 0) return backend->SaveScreenshot(world, path);
    engine::sdl::SdlRenderBackend& drawer = *backend;
    world.SetRenderBackend(std::move(backend));
    world.RunFrame();
    const std::optional<engine::sdl::Picture> picture = drawer.target().Capture();
    const bool saved = picture && picture->SavePng(path);
    world.SetRenderBackend(std::make_unique<engine::NullRenderBackend>());
    return saved;
}
