#include "engine/sdl/WindowedRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/AudioBackend.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderBackend.h"
#include "engine/WebLinks.h"
#include "engine/World.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/SdlAudioBackend.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/sdl/Window.h"

namespace engine::sdl {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Holds frames to a steady rate when presenting does not wait for the display.
class FramePacer {
public:
    explicit FramePacer(double rate)
        : period_(
              std::chrono::duration_cast<SteadyClock::duration>(std::chrono::duration<double>(1.0 / rate))),
          next_(SteadyClock::now() + period_) {}
    void Wait() {
        const auto now = SteadyClock::now();
        // Too far behind (a stall): start counting afresh rather than rushing to catch up.
        if (now > next_ + period_) next_ = now;
        std::this_thread::sleep_until(next_);
        next_ += period_;
    }

private:
    SteadyClock::duration period_;
    SteadyClock::time_point next_;
};

double RefreshRate() {
    SDL_DisplayMode mode{};
    return SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60.0;
}

// The game asks for the cursor through Input; only a change reaches SDL.
void ShowCursorAsAsked() {
    const int wanted = Input::cursorVisible() ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != wanted) SDL_ShowCursor(wanted);
}

}  // namespace

bool RunWindowed(World& world, const WindowOptions& options) {
    std::unique_ptr<Window> window = Window::Open(options.title, options.width, options.height);
    if (!window) return false;
    EventPump pump(window->window());
    const bool vsync = window->vsync();
    world.SetRenderBackend(std::make_unique<SdlRenderBackend>(std::move(window)));
    world.SetAudioBackend(std::make_unique<SdlAudioBackend>());
    world.SetClock(std::make_unique<RealClock>());
    world.SetPlatformEvents([&pump] { pump.Pump(); });
    WebLinks::SetOpener([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; });

    // With vsync the display sets the pace; the cap, a little above its rate, only catches
    // displays that claim vsync without waiting (virtual ones).
    const double rate = options.frameRate > 0 ? options.frameRate : 60;
    FramePacer pacer(vsync ? std::max(rate, RefreshRate()) * 1.05 : rate);
    const auto started = SteadyClock::now();
    int frames = 0;
    while (!pump.quitRequested() && (options.maxFrames <= 0 || frames < options.maxFrames)) {
        if (options.beforeFrame) options.beforeFrame(frames);
        world.RunFrame();
        ShowCursorAsAsked();
        ++frames;
        pacer.Wait();
    }
    const double seconds = std::chrono::duration<double>(SteadyClock::now() - started).count();
    char summary[96];
    std::snprintf(summary, sizeof summary, "Window closed: %d frames in %.1f s (%.1f per second)", frames,
                  seconds, seconds > 0 ? frames / seconds : 0.0);
    Log::Info(summary);

    world.SetPlatformEvents(nullptr);
    WebLinks::SetOpener(nullptr);
    world.SetRenderBackend(std::make_unique<NullRenderBackend>());
    world.SetAudioBackend(std::make_unique<NullAudioBackend>());
    world.SetClock(std::make_unique<FixedClock>());
    return true;
}

}  // namespace engine::sdl
