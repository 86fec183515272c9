#pragma once
// The front end's answer to what the rest of the game asks of it: the arena's menus, the music
// and stings, the debug line, and the menu scene's switching for the subsystems below it.

#include "core/services/FrontEndServices.h"

class FrontEndService : public FrontEndServices {
public:
    void SpawnMenu(Menus whichMenu, bool dontspawn) override;
    void BackToMatch() override;
    void GotoMenu(Menus whichMenu, bool reload) override;
    void MenuPlay() override;
    void SetMenuTronColours(int tronpalindex, int grrpallindex) override;

    void PickMusic(int matchType) override;
    void StartMusic() override;
    void GotoGo() override;
    void StopMusic() override;
    void PlaySting(Stings sting) override;
    engine::GameObject* KeepMenuMusic() override;
    std::optional<float> FoundMatchStingLength() const override;

    void ShowPopup(const std::string& message) override;
    void CreateBlocker(const std::string& message) override;
    void RemoveBlockers() override;
    void BuildTV(engine::GameObject& screen) override;
    void SetTVText(const std::string& msg, bool alt) override;
    void FadeTVText(const std::string& msg, float fadetime) override;
    void SetDebugText(const std::string& txt) override;
    void AppendDebugText(const std::string& txt) override;
    void AddToArena() override;
    void UniqefyTeamColors(OldMatch& match) override;
    void MenuTutorial() override;
    bool EventModeLobbyExists() const override;
    void EventModeLobbyMapSelected(int maptype, std::shared_ptr<MapData> map) override;

    // Makes this the process's front end, with its templates and the menu scene.
    static void Install();
};
