#pragma once
// What the arena, the maps and the match ask of the front end: the menu scene's hand-over value,
// the arena's menu builder, music and stings, the message screen and the debug line, and the map
// choice of the event-mode lobby. The front end installs the real service; the defaults show and
// play nothing.

#include <memory>
#include <optional>
#include <string>

#include "core/Coord.h"
#include "core/Direction.h"
#include "core/services/Service.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

class MapData;
class OldMatch;

enum class Menus : int {
    GameLoaded = 0,
    StartMenu = 1,
    MainMenu = 2,
    PlayMenu = 3,
    Online = 4,
    CustomMatch = 5,
    VsAI = 6,
    Options = 7,
    Audio = 8,
    Language = 9,
    WinLose = 10,
    WinLoseQuitOnly = 11,
    VS = 12,
    Join = 13,
    ChangeName = 14,
    KeyBinds = 15,
    ChooseAI = 16,
    KickStarter = 17,
    Thanks = 18,
    HostJoinSpectate = 19,
    ThankPeople = 20,
    CustomiseCharacter = 21,
    OldVersionNoOnline = 22,
    ExitGame = 23,
    HostGameOptions = 24,
    ExitMatch = 25,
    Lobby = 26,
    SwapAccount = 27,
    ReplayViewer = 28,
    ExtraStuff = 29,
    CharacterCreator = 30,
    EventModeLobby = 31,
};

enum class Stings : int { Victory = 0, Defeat = 1, FoundMatch = 2 };

class FrontEndServices {
public:
    virtual ~FrontEndServices() = default;

    // The menu to open when the menu scene loads next (MenuSceneMan.WhichMenuToGoto).
    inline static Menus WhichMenuToGoto = Menus::StartMenu;
    // Set by the editor's play-test with WhichMenuToGoto Lobby (MenuSceneMan.TestEditorMap).
    inline static bool TestEditorMap = false;

    // The arena's menu builder: clears the menu, then (unless dontspawn) gives input to the menus
    // and builds whichMenu.
    virtual void SpawnMenu(Menus whichMenu, bool dontspawn) { (void)whichMenu, (void)dontspawn; }
    virtual void BackToMatch() {}
    virtual void MenuTutorial() {}
    // The menu scene's switch (nothing outside the menu scene); reload rebuilds an open menu.
    virtual void GotoMenu(Menus whichMenu, bool reload) { (void)whichMenu, (void)reload; }
    // Adds the front end's parts to the arena scene as it is built: its Escape handling and
    // in-match menu, the music and stings.
    virtual void AddToArena() {}

    // Music and stings. matchType is a SpecialMatchType value.
    virtual void PickMusic(int matchType) { (void)matchType; }
    virtual void StartMusic() {}
    virtual void GotoGo() {}
    virtual void StopMusic() {}
    virtual void PlaySting(Stings sting) { (void)sting; }
    // The menu scene's music object, made a persistent root so that it plays on through the next
    // scene load; null without a menu scene.
    virtual engine::GameObject* KeepMenuMusic() { return nullptr; }
    // Seconds of the found-match sting's clip, which times the count-in; none without stings.
    virtual std::optional<float> FoundMatchStingLength() const { return std::nullopt; }

    // A message over everything for 2.5 s; a full-screen blocker with a message that swallows
    // input until the scene ends.
    virtual void ShowPopup(const std::string& message) { (void)message; }
    virtual void CreateBlocker(const std::string& message) { (void)message; }
    // Takes away every blocker, for a wait that ended without what it waited for.
    virtual void RemoveBlockers() {}

    // The arena's message screen (made on the arena's screen object, which stays inactive until a
    // room turns it on): a message on its main or alternate text, or on the main one fading out
    // over fadetime seconds; and the debug line.
    virtual void BuildTV(engine::GameObject& screen) { (void)screen; }
    virtual void SetTVText(const std::string& msg, bool alt) { (void)msg, (void)alt; }
    virtual void FadeTVText(const std::string& msg, float fadetime) { (void)msg, (void)fadetime; }
    virtual void SetDebugText(const std::string& txt) { (void)txt; }
    virtual void AppendDebugText(const std::string& txt) { (void)txt; }

    // The menu scene's play menu (MenuDelegates.Play), and its backdrop's robot and player in those
    // palettes.
    virtual void MenuPlay() {}
    virtual void SetMenuTronColours(int tronpalindex, int grrpallindex) { (void)tronpalindex, (void)grrpallindex; }

    // The event-mode lobby (absent elsewhere). maptype is a DefaultMapType value.
    virtual bool EventModeLobbyExists() const { return false; }
    virtual void EventModeLobbyMapSelected(int maptype, std::shared_ptr<MapData> map) { (void)maptype, (void)map; }

    // Makes the team colours of a match built from a lobby description distinct from each other.
    virtual void UniqefyTeamColors(OldMatch& match) { (void)match; }
};

inline FrontEndServices& FrontEnd() {
    return Service<FrontEndServices>::Get();
}

// Stereo placement of a side's sounds.
struct SFXPanDecider {
    SFXPanDecider() = delete;

    static float GetPanValue(LeftRight lr) { return lr == LeftRight::Left ? -0.75f : 0.75f; }
    // The side of the team's players; right, or no team in the table, pans right.
    static float GetPanBySide(std::optional<LeftRight> teamSide) {
        return teamSide == LeftRight::Left ? -0.75f : 0.75f;
    }
};
