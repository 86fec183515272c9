#pragma once
// The game's start-up, in the window or headless: input through the input manager (so the key
// binds of inputs 1 and 2 drive virtual pads after the real ones), the front end with its menu
// scene "KruvMenu", the match flow, online play (unless a test put its own in place), and the
// persistent object as the first scene would make it; the computer opponents' service, the
// opponent chooser's panel template and its shortcut (Left Shift + A plays the Default opponent).

#include <optional>

#include "core/services/FrontEndServices.h"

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
    // Begins and loads the menu scene: its start sequence, or straight onto the menu named.
    static void BeginInMenus(std::optional<Menus> menu = std::nullopt);
    // Opens the menu on the loaded menu scene (for --menu: any menu of the tree, by its builder).
    static void OpenMenu(Menus menu);
};
