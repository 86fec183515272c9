#pragma once
// The tutorials' answer to what the arena and the match ask of them: the tutorial pieces of the
// arena scene, the guided tutorial's start and action presses, title cards, the missions' map
// sequence and skip button, and the intro replay's hooks.

#include "core/services/TutorialServices.h"

class TutorialService : public TutorialServices {
public:
    void BuildArenaScene(engine::GameObject& conTute) override;
    // The menus' Tutorial row: the intro replay, then the missions.
    void TutorialButtonPressed() override;
    void StartConventionalTurorial() override;
    void ActionPressed(int playernum) override;
    void ShowInterTitle(const std::string& msg, const std::string& subtitle, bool dontdestroy,
                        EmptyCallback whenTapped) override;
    void LoadTuteMap() override;
    void CleanUp() override;
    void EnteredMainMenu() override;
    void ShowSkipTuteLevel(bool shown) override;
    void FrameMissionArena() override;
    void EnableTuteDemo() override;
    void TuteDemoPlayerDied() override;

    // Makes this the process's tutorial service and registers the tutorials' templates.
    static void Install();
};
