#pragma once
// Puts online play into the game: the online service, the backend manager and the match
// searcher on the persistent object, and the offline watchdog in the arena scene. Call after the
// match flow has registered its scenes.

#include <functional>
#include <memory>

class BackendClient;

struct OnlineGame {
    OnlineGame() = delete;

    // makeClient gives the backend client each manager starts with; none plays offline.
    static void Install(std::function<std::unique_ptr<BackendClient>()> makeClient);
    static void Uninstall();
};
