/*
 * Starts whole matches and checks the arena each one sets up, mostly through the JSON that
 * ArenaReport builds. A test creates or changes the match first, then calls PlayArena, and only
 * then reads the report, because side, map and spectator settings take effect while the arena
 * loads. Covered are the built-in maps, practice, restarts, mirroring, spectators, recording, the
 * controls tweak arena and the framing of the camera. MapLoaderTest checks the loader alone, while
 * here its result is seen together with players, teams and camera.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MatchFixture.h"
#include "arena/TeamsManager.h"
#include "arena/art/Shake.h"
#include "engine/Camera.h"
#include "maps/DefaultMapData.h"
#include "maps/MapLoader.h"
#include "maps/MapSerializer.h"
#include "match/ArenaReport.h"
#include "match/CameraManager.h"
#include "match/PlayerInfoFromNET.h"
#include "match/ThreeTwoOneGo.h"
#include "core/Constants.h"
#include "match/OldMatch.h"

namespace matchtest {
namespace {

using engine::Json;

// Adds ways to start a match on a given record and to read the arena back.
class ArenaSetUpTest : public MatchTest {
protected:
    // A snapshot, so it has to be built again after anything changes.
    Json Report() { return ArenaReport::Build(); }

    // A local match of one player a side on a map given as a record.
    void StartOnRecord(std::shared_ptr<MapData> map, DefaultMapType type = DefaultMapType::Custom) {
        // Has to come first, since it makes the match whose map is replaced below. LoadArena then
        // reads that map.
        gm().CreateLocalMatchInfo(1);
        match().Map->MapType = type;
        match().Map->MapData = std::move(map);
        gm().LoadArena();
        PlayArena();
    }

    // Returns the team numbers in the order the container walks them, which is the order under
    // test.
    std::vector<int> TeamOrder() {
        std::vector<int> order;
        for (const auto& entry : Refs::Ref->Teams().Teams) order.push_back(entry.first);
        return order;
    }
};

// Has the shape of a cell in the report, so the two can be compared directly.
Json Cell(int x, int y) { return Json{{"x", x}, {"y", y}}; }

TEST_F(ArenaSetUpTest, EveryBuiltInMapLoadsWithTheDefaultsItLeavesOut) {
    struct Case {
        DefaultMapType type;
        std::size_t fuelNodes, mapBlocks;
    };
    const Case cases[] = {
        {DefaultMapType::Arena, 13, 0},          {DefaultMapType::ArenaWithWall, 13, 11},
        {DefaultMapType::ArenaBomberman, 22, 71}, {DefaultMapType::ArenaMineCraft, 16, 77},
        {DefaultMapType::ArenaCentreNodes, 11, 0}, {DefaultMapType::ArenaDiagonal, 9, 0},
        {DefaultMapType::ArenaSidewar, 14, 9},    {DefaultMapType::ArenaSuper, 7, 12},
    };
    // The matches follow one another in the same test, so leftovers of an earlier arena would show
    // up in the counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(DefaultMapData::GetDefaultMapName(c.type));
        gm().StartLocalMatch(c.type, 1);
        PlayArena();
        const Json report = Report();
        EXPECT_FALSE(report["mirrored"].get<bool>());
        EXPECT_EQ(report["volumes"], Json::parse(R"([{"x":1,"y":0,"width":15,"height":11}])"));
        EXPECT_EQ(report["spawnSquares"].size(), 6u);
        ASSERT_EQ(report["bases"].size(), 2u);
        for (const Json& base : report["bases"]) EXPECT_EQ(base["storedEnergy"], 15);
        EXPECT_EQ(report["bases"][0]["team"], 1);
        EXPECT_EQ(report["bases"][1]["team"], 2);
        EXPECT_EQ(report["pipes"].size(), 40u);
        EXPECT_EQ(report["exclusionZones"].size(), 2u);
        EXPECT_EQ(report["fuelNodes"].size(), c.fuelNodes);
        // For ArenaSidewar 9 + 4 = 13, the number MapLoaderTest also finds.
        EXPECT_EQ(report["blocks"].size(), c.mapBlocks + 4) << "the map's blocks and the four corner walls";
        ASSERT_EQ(report["players"].size(), 2u);
        EXPECT_EQ(report["players"][0]["cell"], Cell(2, 5));
        EXPECT_EQ(report["players"][0]["facing"], "Right");
        EXPECT_EQ(report["players"][1]["cell"], Cell(14, 5));
        EXPECT_EQ(report["players"][1]["facing"], "Left");
        EXPECT_TRUE(report["winningTeam"].is_null());
    }
}

TEST_F(ArenaSetUpTest, PracticeLoadsThePracticeRoomWithItsExtraCellAndAParkedDummy) {
    gm().StartSearch();
    PlayArena();
    const Json report = Report();
    EXPECT_EQ(report["map"], "practiceRoom");
    // The loader alone gives two volumes for this room. The set-up adds the cell (0, 0) once more,
    // so it appears before and after the main area.
    EXPECT_EQ(report["volumes"], Json::parse(R"([{"x":0,"y":0,"width":1,"height":1},)"
                                             R"({"x":1,"y":0,"width":15,"height":11},)"
                                             R"({"x":0,"y":0,"width":1,"height":1}])"));
    EXPECT_EQ(report["spawnSquares"].size(), 1u);
    EXPECT_EQ(report["bases"].size(), 1u);
    EXPECT_EQ(report["pipes"].size(), 20u);
    EXPECT_EQ(report["fuelNodes"].size(), 13u);
    EXPECT_EQ(report["blocks"].size(), 99u) << "the dummy's seat (14, 5) keeps its weak wall off the map";
    EXPECT_EQ(report["exclusionZones"].size(), 0u);
    ASSERT_EQ(report["players"].size(), 2u);
    EXPECT_EQ(report["players"][1]["dummy"], true);
    // The dummy is moved away from its seat to row 15, outside the volumes, whose rows end at 10.
    EXPECT_EQ(report["players"][1]["cell"], Cell(15, 15));
    EXPECT_TRUE(ArenaRefs::Instance->TVGOB->activeSelf());
    // One base brings only 20 pipes, yet the view has to reach as far right as in an arena with
    // two.
    EXPECT_GE(CameraManager::Instance->MapVisualBounds.xMax(), 18.5f) << "the camera shows the practice edge";
}

TEST_F(ArenaSetUpTest, TeamsFollowTheSetUpOrderAndMapTeamsWithoutPlayersTurnNeutral) {
    auto map = MapSerializer::DeSerializeMap(*DefaultMapData::GetDefaultMap(DefaultMapType::Arena));
    MapBase third(Coord(8, 12), 3, Direction::Down, LeftRight::Left, 7);
    // The defaults are put in by hand, because the third base can only be appended to a list that
    // is filled before the load.
    map->SpawnPoints = MapLoader::GetDefaultBases();
    map->SpawnPoints.push_back(third);
    StartOnRecord(map);
    EXPECT_EQ(TeamOrder(), (std::vector<int>{1, 2, 1000, 1001})) << "players' teams, then neutral and universal";
    const Json bases = Report()["bases"];
    ASSERT_EQ(bases.size(), 3u);
    // Team 3 has no player, so its base is kept but turns neutral.
    EXPECT_EQ(bases[2]["team"], 1000);
}

// Everything but the clock.
Json Layout(Json report) {
    // Erases from its own copy, so the caller's report keeps both values.
    report.erase("time");
    report.erase("frame");
    return report;
}

TEST_F(ArenaSetUpTest, ARestartRebuildsTheSameArenaFromTheSameMatchRecord) {
    // An incomplete map, loaded mirrored: the loader completes and mirrors the record it is given.
    auto map = MapSerializer::DeSerializeMap(*DefaultMapData::GetDefaultMap(DefaultMapType::ArenaSuper));
    // The text is taken before the first load, to be compared after two of them.
    const std::string original = MapSerializer::SerializeMap(*map);
    gm().CreateLocalMatchInfo(1);
    // The first player's side decides whether the map is loaded mirrored.
    match().Players[0]->OnMirroredSide = true;
    match().Map->MapType = DefaultMapType::Custom;
    match().Map->MapData = map;
    gm().LoadArena();
    PlayArena();
    const Json first = Layout(Report());
    EXPECT_TRUE(first["mirrored"].get<bool>());
    // Twelve blocks of the map and four corner walls.
    EXPECT_EQ(first["blocks"].size(), 16u);

    // The round is marked as over before the restart command is given.
    match().CurrentRound.RoundOver = true;
    match().LocalRestartCommandGiven();
    PlayArena();
    EXPECT_EQ(match().RoundNumber, 1);
    EXPECT_TRUE(match().CurrentRound.Rematch);
    EXPECT_EQ(Layout(Report()), first);
    // LoadMap completes and mirrors the record it is handed, so the match must hand over a copy.
    // If its own record were changed, the second load would mirror it back and the arena would
    // differ from the first.
    EXPECT_EQ(MapSerializer::SerializeMap(*match().Map->MapData), original) << "the match's own record is untouched";
}

// The effects of one round draw on the presentation numbers; the next round's arena must not
// inherit where they left off, or a camera tremble (or any effect) looks different depending on
// what was played before it.
TEST_F(ArenaSetUpTest, EachRoundsEffectsStartAfreshWhateverThePreviousRoundDrew) {
    // Starts a shake and returns where the camera is ten frames later, which depends on the
    // numbers drawn for the effect.
    const auto tremble = [&] {
        Shake::TrembleCamera();
        RunFrames(10);
        return engine::Camera::main()->transform().position();
    };
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    const engine::Vector3 first = tremble();
    // Five more shakes move the numbers on, so the second round would begin elsewhere if they were
    // not reset.
    for (int i = 0; i < 5; ++i) tremble();

    match().CurrentRound.RoundOver = true;
    match().LocalRestartCommandGiven();
    PlayArena();
    const engine::Vector3 again = tremble();
    // Equal numbers give exactly equal positions, so no tolerance is used.
    EXPECT_EQ(again.x, first.x);
    EXPECT_EQ(again.y, first.y);
}

// The first base moves from column 0 to 16 and the players change cells, 2 to 14 and 14 to 2,
// while their order in the report stays the same.
TEST_F(ArenaSetUpTest, MirroringSwapsTheSidesOfBasesAndPlayers) {
    gm().StartLocalMatch(DefaultMapType::ArenaSidewar, 1);
    match().Players[0]->OnMirroredSide = true;
    PlayArena();
    const Json report = Report();
    EXPECT_EQ(report["bases"][0]["cell"], Cell(16, 5));
    EXPECT_EQ(report["bases"][0]["side"], "Right");
    EXPECT_EQ(report["players"][0]["cell"], Cell(14, 5));
    EXPECT_EQ(report["players"][1]["cell"], Cell(2, 5));
}

// The spectator setting outweighs the first player's mirrored side.
TEST_F(ArenaSetUpTest, ASpectatorSeesTheMapUnmirroredAndGetsNoInput) {
    online->spectator = true;
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    match().Players[0]->OnMirroredSide = true;
    PlayArena();
    EXPECT_FALSE(ArenaRefs::Instance->MapMirrored);
    // The check below reads the last entry, which an empty list does not have.
    ASSERT_FALSE(input->controlling.empty());
    EXPECT_EQ(input->controlling.back(), ControllingWhat::Nothing);
}

// This arena shows the exit door instead of the wall before it, and adds the cell (0, 0) to the
// playable area as its last volume.
TEST_F(ArenaSetUpTest, TheControlsTweakArenaOpensItsDoorAndPanelWithoutACountIn) {
    gm().StartControlsTweak();
    PlayArena();
    const ArenaRefs& refs = *ArenaRefs::Instance;
    EXPECT_TRUE(refs.Exit->activeSelf());
    EXPECT_FALSE(refs.ExitWall) << "the wall before the door is gone";
    // A toggle, so the count matters: a second call would be a different result, not a harmless
    // repeat.
    EXPECT_EQ(input->tweakToggles, 1);
    EXPECT_FALSE(refs._ThreeTwoOneGo) << "the count-in removed itself";
    EXPECT_EQ(Report()["volumes"].back(), Json::parse(R"({"x":0,"y":0,"width":1,"height":1})"));
    EXPECT_EQ(match().Players.size(), 2u);
    EXPECT_EQ(FrontEndServices::WhichMenuToGoto, Menus::Options);
}

// A match is recorded when it is custom, has more than one player and is not itself a replay. Each
// of the last three cases breaks one of these conditions.
TEST_F(ArenaSetUpTest, OnlyCustomMatchesOfSeveralPlayersAreRecorded) {
    struct Case {
        const char* what;
        bool custom;
        int perTeam;
        bool replay;
        bool recorded;
    };
    const Case cases[] = {{"custom, two players", true, 1, false, true},
                          {"custom, one player", true, 0, false, false},
                          {"local", false, 1, false, false},
                          {"replay", true, 1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flag is shared between matches and the first case leaves it true, so it is cleared
        // before each one.
        GameRecorder::Recording = false;
        // Player info is made for at least one player a side. The single-player case then cuts the
        // list down to one.
        PlayerInfos players = PlayerInfoFromNET::CreateLocalPlayerinfo(std::nullopt, std::max(c.perTeam, 1));
        if (c.perTeam == 0) players.resize(1);
        auto m = std::make_shared<OldMatch>(players, c.custom);
        // A match that already carries a recording counts as a replay.
        if (c.replay) m->Recording = std::make_shared<MatchRecording>();
        gm().CustomMatchLaunchedLocal(m);
        PlayArena();
        EXPECT_EQ(GameRecorder::Recording, c.recorded);
    }
}

TEST_F(ArenaSetUpTest, TheCameraFramesEverythingTheMapBuilt) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    const engine::Rect bounds = CameraManager::Instance->MapVisualBounds;
    // The pipes run outside the volume at x -2 and 18, rows -1 and 11.
    EXPECT_FLOAT_EQ(bounds.x, -2.5f);
    EXPECT_FLOAT_EQ(bounds.xMax(), 18.5f);
    EXPECT_FLOAT_EQ(bounds.y, -1.5f);
    EXPECT_FLOAT_EQ(bounds.yMax(), 11.5f);
    const engine::Camera* cam = engine::Camera::main();
    // The middle of the bounds: (-2.5 + 18.5) / 2 = 8 across and (-1.5 + 11.5) / 2 = 5 up.
    EXPECT_FLOAT_EQ(cam->transform().position().x, 8);
    EXPECT_FLOAT_EQ(cam->transform().position().y, 5);
    // An orthographic size is half the visible height, here 13 / 2 = 6.5.
    EXPECT_FLOAT_EQ(cam->orthographicSize, 6.5f);
}

// Loading the arena scene directly must work without the usual start: the arena makes a local
// match of two players and skips the intro.
TEST_F(ArenaSetUpTest, AnArenaStartedWithoutAMatchMakesALocalOneWithoutACountIn) {
    gm()._Match.reset();
    world.LoadSceneNow(Constants::SceneName_Arena);
    // Stops here if no match was made, because the checks below use it.
    ASSERT_TRUE(gm()._Match);
    EXPECT_EQ(match().MatchType, SpecialMatchType::Local);
    EXPECT_TRUE(ArenaRefs::Instance->_ThreeTwoOneGo->NoIntro);
    EXPECT_EQ(Report()["players"].size(), 2u);
}

}  // namespace
}  // namespace matchtest
