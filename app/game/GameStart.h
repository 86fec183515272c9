#pragma once
// The game's start-up for play, in the window or headless: input through the input manager (so
// the key binds of inputs 1 and 2 drive virtual pads after the real ones), the stand-in front end,
// the match flow, online play (unless a test put its own in place), and the persistent object as
// the first scene would make it. Until a menu scene exists, "KruvMenu" stands for leaving the
// game: loading it quits, saving the preferences, and the developer's keys (Escape quits, R
// reloads) are on.

#include <functional>
#include <memory>

class BackendClient;
class GameMaster;

struct GameStart {
    GameStart() = delete;

    // Makes the client that reaches the backend server; none plays offline.
    inline static std::function<std::unique_ptr<BackendClient>()> BackendClientFactory;

    // The launcher on the new persistent object; null (logged) when there is none.
    static GameMaster* Begin();
};
