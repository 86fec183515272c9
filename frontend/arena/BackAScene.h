#pragma once
// The arena's way out: Escape leaves the practice arena through its own exit, opens or closes the
// in-match menu where leaving at once would hurt (a tutorial mission, an online round in play
// against a person), and otherwise leaves the match for the menu scene.

#include <string>

#include "core/Constants.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class BackAScene : public engine::Component {
public:
    inline static engine::Handle<BackAScene> Instance;

    // The scene loaded when the match is left.
    std::string BackSceneName = Constants::SceneName_MainMenu;

    // ActualQuit(true) on the arena's instance; nothing outside the arena.
    static void Escape();
    // endmatch drops the online match first.
    void ActualQuit(bool endmatch);
    void EscPressed();
    // Stops the matchmaking search and leaves once it has stopped (at once when nothing searches).
    // A match found meanwhile loads its own arena instead, and this never leaves.
    void QuitWhenSearchDone();
    void QuitNow();
    // Opens the in-match menu, or closes it when it is open.
    void SpawnQuitMatchMenu();

protected:
    void Awake() override;
    void Update() override;
};
