#pragma once
// The tutorial missions: six maps from the resource "tutorialmaps" played one after another, each
// an ordinary local match flagged as a proper tutorial whose script MissionMaster starts. Winning
// shows the you-win card, then the next map loads; player 1's death reloads the map. After the
// last map a title card announces the match against the tutorial bot.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "maps/MapData.h"
#include "match/PlayerInfo.h"

struct ProperTutorialMan {
    ProperTutorialMan() = delete;

    static inline int CurrentMap = 0;
    // Null while the missions are not under way.
    static inline std::shared_ptr<std::vector<std::shared_ptr<MapData>>> TuteMaps;
    // The missions' music; it outlives the arena loads until CleanUp.
    static inline engine::Handle<engine::GameObject> Music;

    // Where player 2 waits on a map without a spawn square for team 2: outside every map.
    static constexpr Coord NowhereSpawn{-255, -255};
    static constexpr const char* MapsResource = "tutorialmaps";

    static void TutorialButtonPressed();
    static void GetAllTuteMaps();
    // One map record per line; blank lines and lines that are not one are skipped (unread counts
    // the latter).
    static std::vector<std::shared_ptr<MapData>> ParseTuteMaps(std::string_view text, int* unread = nullptr);
    // The match of map CurrentMap, or the end of the missions when there is none.
    static void LoadTuteMap();
    static PlayerInfos GetPlayer(const MapData& nextmap);
    // The current mission is won.
    static void NextTuteMap();
    static void YouWinTutorialDone();
    static void ReloadTuteMap() { LoadTuteMap(); }
    static void EndTutorial();
    static void CleanUp();
    static void EnteredMainMenu() { CleanUp(); }
};
