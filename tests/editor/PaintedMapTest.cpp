// A small two-base map painted by mouse and keys as a person would paint it, saved under a typed
// name, played as a custom map, and tested from the editor and back.
#include "EditorFixture.h"

#include <set>

#include "app/game/HeadlessReport.h"
#include "app/game/MapChoice.h"
#include "core/services/EditorServices.h"
#include "core/services/OnlineServices.h"
#include "core/services/Service.h"
#include "editor/EditorReport.h"
#include "editor/GameOptionsButton.h"
#include "editor/MapMakerBase.h"
#include "editor/MapMakerSegmentPipe.h"
#include "editor/PlayTest.h"
#include "editor/SaveMapButton.h"
#include "engine/Json.h"
#include "maps/MapData.h"
#include "match/GameMaster.h"
#include "online/Lobby.h"
#include "online/MatchManager.h"
#include "online/SpawnManager.h"

namespace editortest {
namespace {

using engine::KeyCode;

class PaintedMapTest : public EditorTest {
protected:
    void SetUp() override { Open(); }

    // Two bases facing each other across a 9 x 5 arena (cells 1 to 9, 1 to 5), blocks of both teams, a pipe from base 1,
    // a fuel node, a spawn square per team, an exclusion zone and a trigger zone.
    void PaintTwoBaseMap() {
        Choose("Volume");
        Click({5, 3});
        Choose("Select");
        Click({5, 3});
        Drag({6, 4}, {{8, 5}, {9, 5}});  // top-right corner out to (9, 5)
        Click({5, 3});
        Drag({4, 2}, {{2, 1}, {1, 1}});  // bottom-left corner out to (1, 1)
        Choose("Base");
        Click({0, 3});
        Click({10, 3});
        Choose("Select");
        Click({9, 3});  // the second base's collider, one cell behind its facing
        ClickButton("Previous");  // from Right to Left: it faces the first base
        Key(KeyCode::Alpha1);
        Choose("Block");
        Click({4, 2});
        Key(KeyCode::Alpha2);
        Click({6, 4});
        Key(KeyCode::Alpha1);
        Choose("Pipe");
        Drag({3, 4}, {{3, 5}});
        Choose("Fuel node");
        Click({5, 1});
        Choose("Spawn");
        Click({3, 3});
        Click({7, 3});
        Choose("Exclusion");
        Click({5, 3});
        Choose("Trigger");
        Click({7, 1});
        Choose("Select");
    }
};

TEST_F(PaintedMapTest, APaintedMapIsSavedUnderATypedNameAndPlayedAsACustomMap) {
    PaintTwoBaseMap();
    const auto bases = Elements<MapMakerBase>();
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[0]->Team, 1);
    EXPECT_EQ(bases[1]->Team, 2);
    EXPECT_EQ(bases[1]->Facing, Direction::Left);
    ClickButton("Save");
    Type("Two Bases");
    Key(KeyCode::Return);
    FinishSaves();
    ASSERT_EQ(SaveMapButton::Instance->LastMessage, "Map Saved") << EditorReport::Json();

    std::string error;
    const std::optional<MapChoice> choice = MapChoice::Named("Two Bases", error);
    ASSERT_TRUE(choice) << error;
    const MapData& map = *choice->record;
    EXPECT_EQ(map.Volumes.at(0).Vol, CoordRect({0, 0}, {9, 5}));
    ASSERT_EQ(map.SpawnPoints.size(), 2u);
    EXPECT_EQ(map.SpawnPoints[0].Wall, Coord(-1, 2)) << "moved with the volume's lowest cell to (0, 0)";
    EXPECT_EQ(map.SpawnPoints[1].LR, LeftRight::Right);
    EXPECT_EQ(map.MapBlocks.size(), 2u);
    EXPECT_EQ(map.MapBlocks[1].Tm, 2);
    EXPECT_EQ(map.Pipes.size(), 2u);
    EXPECT_EQ(map.FuelNodes.size(), 1u);
    EXPECT_EQ(map.SpawnSquares.size(), 2u);
    EXPECT_EQ(map.ExZones.size(), 1u);
    EXPECT_EQ(map.Triggers.size(), 1u);
    EXPECT_EQ(TestMapButton::WhyItCannotStart(map), std::nullopt);

    // Played as --map "Two Bases" plays it: its report shows what was painted.
    ASSERT_TRUE(GameMaster::Current());
    choice->Launch(*GameMaster::Current(), false);
    Frames(3);
    ASSERT_EQ(world.activeScene(), "Room_Arena_Protolike");
    const engine::Json arena = PlayedArenaReport();
    EXPECT_EQ(arena["map"], "Two Bases");
    EXPECT_EQ(arena["bases"].size(), 2u) << arena["bases"].dump();
    EXPECT_EQ(arena["spawnSquares"].size(), 2u);
    EXPECT_EQ(arena["fuelNodes"].size(), 1u);
    EXPECT_EQ(arena["exclusionZones"].size(), 1u);
    EXPECT_EQ(arena["pipes"].size(), 2u) << arena["pipes"].dump();
    ASSERT_EQ(arena["blocks"].size(), 2u) << arena["blocks"].dump();
    std::set<int> teams;
    for (const engine::Json& block : arena["blocks"]) teams.insert(block["team"].get<int>());
    EXPECT_EQ(teams, (std::set<int>{1, 2}));
    EXPECT_EQ(arena["players"].size(), 2u);
}

TEST_F(PaintedMapTest, APlayTestOpensTheLobbyOnTheMapAndTheWayBackReopensItByName) {
    PaintTwoBaseMap();
    SaveMapButton::Instance->MapName = "Tested";
    const std::string before = EditorReport::Json();
    ClickButton("Play-test");
    Frames(5);
    ASSERT_EQ(world.activeScene(), "KruvMenu") << "no match starts before the lobby";
    ASSERT_TRUE(Lobby::Instance);
    const MatchMapData& map = MatchManager::PendingMatchData().MapData;
    ASSERT_EQ(map.MapType, DefaultMapType::Custom);
    ASSERT_TRUE(map.MapData);
    EXPECT_EQ(map.MapData->Name, "Tested");
    EXPECT_EQ(SpawnManager::SeatCount(), 2u) << "the preview's seats are the painted spawn squares";
    const PlayerMatchData* host = MatchManager::PendingMatchData().GetPlayer(MatchManager::MyPeerID());
    ASSERT_TRUE(host);
    EXPECT_FALSE(host->Spec) << "the host sits on the tested map";
    ClickButton("BackToEditor");
    Frames(3);
    ASSERT_EQ(world.activeScene(), "MapEditor");
    EXPECT_EQ(SaveMapButton::Instance->MapName, "Tested");
    const engine::Json after = engine::Json::parse(EditorReport::Json());
    EXPECT_EQ(after["elements"].size(), engine::Json::parse(before)["elements"].size());
}

// A device that opens a lobby: the play-test hands it the map instead of starting a match.
struct LobbyThatTakesTheMap : OnlineServices {
    bool open = false;
    std::vector<std::shared_ptr<MapData>> maps;
    void OpenLobbyAsHost() override { open = true; }
    bool LobbyExists() const override { return open; }
    void LobbyMapSelected(int maptype, bool, std::shared_ptr<MapData> map) override {
        if (maptype == static_cast<int>(DefaultMapType::Custom)) maps.push_back(std::move(map));
    }
};

class PlayTestThroughTheLobbyTest : public PaintedMapTest {
protected:
    void SetUp() override {
        auto fake = std::make_unique<LobbyThatTakesTheMap>();
        lobby = fake.get();
        Service<OnlineServices>::Install(std::move(fake));
        PaintedMapTest::SetUp();
    }
    void TearDown() override {
        BackToEditorButton::PlayTestOver();
        Service<OnlineServices>::Uninstall();  // the next game installs the real one
    }
    bool ReturnButtonShown() {
        for (engine::Button* button : engine::FindObjectsOfType<engine::Button>())
            if (button->gameObject()->name() == "BackToEditor" && !button->gameObject()->IsDestroying()) return true;
        return false;
    }

    LobbyThatTakesTheMap* lobby = nullptr;
};

TEST_F(PlayTestThroughTheLobbyTest, TheLobbyGetsTheMapAndTheWayBackReopensItWithItsNameAndOptions) {
    PaintTwoBaseMap();
    SaveMapButton::Instance->MapName = "Tested";
    GameOptionsButton::Instance->GameOptionsData.MaxZaptorSize = 4;
    GameOptionsButton::Instance->GameOptionsData.BlocksGoOnDeath = true;
    ClickButton("Play-test");
    Frames(5);
    ASSERT_EQ(world.activeScene(), "KruvMenu") << "the lobby plays the map, no match starts at once";
    ASSERT_EQ(lobby->maps.size(), 1u);
    EXPECT_EQ(lobby->maps[0]->Name, "Tested");
    EXPECT_EQ(lobby->maps[0]->SpawnPoints.size(), 2u);
    EXPECT_EQ(lobby->maps[0]->GameOptions.MaxZaptorSize, 4);
    EXPECT_TRUE(Editor().PlayTestRunning());
    EXPECT_TRUE(ReturnButtonShown());

    lobby->maps[0]->SpawnPoints.clear();  // what the lobby's match does to its copy stays there
    Editor().BackToEditor();
    Frames(3);
    ASSERT_EQ(world.activeScene(), "MapEditor");
    EXPECT_FALSE(Editor().PlayTestRunning());
    EXPECT_EQ(SaveMapButton::Instance->MapName, "Tested");
    EXPECT_EQ(Elements<MapMakerBase>().size(), 2u);
    EXPECT_EQ(GameOptionsButton::Instance->GameOptionsData.MaxZaptorSize, 4);
    EXPECT_TRUE(GameOptionsButton::Instance->GameOptionsData.BlocksGoOnDeath);
}

TEST_F(PlayTestThroughTheLobbyTest, TheLobbysOwnBackButtonEndsThePlayTestAndItsWayBack) {
    PaintTwoBaseMap();
    ClickButton("Play-test");
    Frames(5);
    ASSERT_TRUE(ReturnButtonShown());
    Editor().EndPlayTest();
    Frames(1);
    EXPECT_FALSE(Editor().PlayTestRunning());
    EXPECT_FALSE(ReturnButtonShown());
    Editor().BackToEditor();  // nothing left to go back to
    Frames(3);
    EXPECT_EQ(world.activeScene(), "KruvMenu");
}

TEST_F(PaintedMapTest, AMapWithoutASecondBaseIsSavedButNotPlayTested) {
    Choose("Volume");
    Click({5, 3});
    Choose("Base");
    Click({4, 3});
    Choose("Spawn");
    Click({5, 3});
    Click({6, 3});
    ClickButton("Play-test");
    Frames(2);
    EXPECT_EQ(world.activeScene(), "MapEditor");
    EXPECT_EQ(TestMapButton::LastRefusal, "Can't play-test: Team 2 has no base");
}

}  // namespace
}  // namespace editortest
