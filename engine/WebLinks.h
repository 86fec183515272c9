#pragma once
// Opening a web address in the system's browser. The platform layer that can installs how
// (engine/sdl, while the game's window is open); without one, as in headless runs, nothing opens
// and the answer is false.

#include <functional>
#include <string>

namespace engine {

struct WebLinks {
    WebLinks() = delete;

    using Opener = std::function<bool(const std::string& address)>;

    // True when the browser was asked to open it.
    static bool Open(const std::string& address);
    // Whether there is a way to open addresses now.
    static bool CanOpen();
    // Null removes it.
    static void SetOpener(Opener opener);
};

}  // namespace engine
