#pragma once
// The win/lose menu over the win/lose screen. A second of real time after it appears it offers
// "Again" and "Back" (a spectator gets no rows), or "Back" alone once a player has left; a leave
// reported later switches it to "Back" alone at once.

#include <optional>

#include "core/services/FrontEndServices.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class WinLoseMenuHandler : public engine::Component {
public:
    inline static engine::Handle<WinLoseMenuHandler> Instance;

    std::optional<Menus> CurrentMenu;               // WinLose or, for good, WinLoseQuitOnly
    engine::Handle<engine::GameObject> MenuParent;  // where the rows go; enlarged when they open

    static constexpr float OpenDelay = 1;  // real seconds
    static constexpr float MenuScale = 1.17f;

    // A peer left: the quit-only menu, unless it is already open or the player is this device's.
    static void OtherPlayerQuit(int otherplayer);

protected:
    void Awake() override { Instance = this; }
    void Start() override;

private:
    engine::Routine OpenAfterDelay();
    void OpenQuitOnly();
};
