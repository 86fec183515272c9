#pragma once
// What the arena and the match ask of the tutorials: the guided tutorial's start and its action
// trigger, the title cards, the tutorial missions' map sequence and the intro replay's hooks.
// The tutorial subsystem installs the real service; the defaults do nothing (a title card is
// "tapped" at once, so a caller waiting on it goes on).

#include <string>

#include "core/Callbacks.h"
#include "core/services/Service.h"
#include "engine/GameObject.h"

class TutorialServices {
public:
    virtual ~TutorialServices() = default;

    // Adds the tutorials' pieces to the arena scene being built; conTute is the guided tutorial's
    // object, inactive until a guided tutorial starts.
    virtual void BuildArenaScene(engine::GameObject& conTute) { (void)conTute; }

    // The menus' Tutorial row: starts the intro replay (or what follows it in new event mode).
    virtual void TutorialButtonPressed() {}

    // Guided tutorial (ConTute).
    virtual void StartConventionalTurorial() {}
    // Marks the player's action as pressed this frame for the guided tutorial's triggers.
    virtual void ActionPressed(int playernum) { (void)playernum; }

    // Shows a title card, waits 0.4 s and then for a tap, and calls back; the card stays up when
    // dontdestroy is set.
    virtual void ShowInterTitle(const std::string& msg, const std::string& subtitle, bool dontdestroy,
                                EmptyCallback whenTapped) {
        (void)msg, (void)subtitle, (void)dontdestroy;
        if (whenTapped) whenTapped();
    }

    // Tutorial missions (ProperTutorialMan): start the current mission's map, or end the missions.
    virtual void LoadTuteMap() {}
    virtual void CleanUp() {}
    virtual void EnteredMainMenu() {}
    // The arena shows the missions' skip button.
    virtual void ShowSkipTuteLevel(bool shown) { (void)shown; }
    // Frames a mission's arena again, once the arena set-up has framed its map, so that the
    // scores and buttons over it hide none of it.
    virtual void FrameMissionArena() {}

    // Intro replay (TuteDemoController).
    virtual void EnableTuteDemo() {}
    virtual void TuteDemoPlayerDied() {}
};

inline TutorialServices& Tutorial() {
    return Service<TutorialServices>::Get();
}
