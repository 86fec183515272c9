#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixture.h"
#include "arena/Block.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "match/BlocksDestroyedPerSecond.h"
#include "match/DisplayNames.h"
#include "match/DisplayScore.h"
#include "match/EndInternetMatch.h"
#include "match/InMatchDisplay.h"
#include "match/Player.h"
#include "match/PlayerInGameName.h"

namespace matchtest {
namespace {

using engine::KeyCode;

class DisplayNamesTest : public MatchTest {
protected:
    void Begin(SpecialMatchType type) {
        gm().StartLocalMatch(DefaultMapType::Arena, 1);
        match().MatchType = type;
        PlayArena();
    }
    DisplayNames& Names() { return *engine::FindObjectsOfType<DisplayNames>().at(0); }
    bool LabelShown(int num) {
        return Refs::Ref->GetPlayer<Player>(num)->NameDisplay->gameObject()->activeInHierarchy();
    }
    std::vector<bool> Labels() { return {LabelShown(1), LabelShown(2)}; }
    void ShiftN() {
        engine::Input::PressKey(KeyCode::LeftShift);
        engine::Input::TapKey(KeyCode::N);
        RunFrames(2);
        engine::Input::ReleaseKey(KeyCode::LeftShift);
        RunFrames(1);
    }
    ~DisplayNamesTest() override { engine::Input::Reset(); }
};

TEST_F(DisplayNamesTest, ShiftNShowsTheNamesOfALocalMatchAndASecondPressHidesThem) {
    Begin(SpecialMatchType::Local);
    EXPECT_EQ(Labels(), (std::vector<bool>{false, false})) << "hidden at the start";
    ShiftN();
    EXPECT_EQ(Labels(), (std::vector<bool>{true, true}));
    ShiftN();
    EXPECT_EQ(Labels(), (std::vector<bool>{false, false}));
    engine::Input::TapKey(KeyCode::N);
    RunFrames(2);
    EXPECT_EQ(Labels(), (std::vector<bool>{false, false})) << "N alone does nothing";
}

TEST_F(DisplayNamesTest, AnOnlineMatchShowsTheNamesForTenSecondsAndADeadPlayerKeepsNoLabel) {
    Begin(SpecialMatchType::Online);
    EXPECT_EQ(Labels(), (std::vector<bool>{true, true}));
    Refs::Ref->GetPlayer<Player>(2)->ActualDie();
    Names().ShowNames(true);
    EXPECT_EQ(Labels(), (std::vector<bool>{true, false}));
    RunFrames(FramesFor(DisplayNames::ShowNamesTime));
    EXPECT_EQ(Labels(), (std::vector<bool>{false, false}));
    EXPECT_FALSE(Names().NamesShown);
}

class DisplayScoreTest : public MatchTest {
protected:
    // A display with two labels, started on the current match's scores.
    DisplayScore& Display() {
        engine::GameObject* object = engine::CreateGameObject("Scores");
        auto* display = object->AddComponent<DisplayScore>();
        for (int i = 0; i < 2; ++i) display->Scores.emplace_back(object->AddComponent<engine::Text>());
        RunFrames(1);
        return *display;
    }
    static std::vector<std::string> Shown(const DisplayScore& display) {
        return {display.Scores[0]->text, display.Scores[1]->text};
    }
};

TEST_F(DisplayScoreTest, EachTeamsLabelShowsItsRoundsWonAndTeamsWithoutALabelAreLeftOut) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    match().Scores.insert_or_assign(2, 3);
    match().Scores.insert_or_assign(0, 9);
    match().Scores.insert_or_assign(3, 9);
    EXPECT_EQ(Shown(Display()), (std::vector<std::string>{"0", "3"}));
}

// Team 1's frame is on the right of a mirrored map; each score sits over its own team's frame.
TEST_F(DisplayScoreTest, EachScoreSitsOverItsOwnTeamsFrameMirroredOrNot) {
    for (const bool mirrored : {false, true}) {
        gm().CreateLocalMatchInfo(1);
        match().Players[0]->OnMirroredSide = mirrored;
        gm().LoadArena();
        PlayArena();
        const DisplayScore& display = *engine::FindObjectsOfType<DisplayScore>().at(0);
        const float width = static_cast<float>(engine::Screen::width());
        const float team1 = display.Scores[0]->transform().position().x;
        const float team2 = display.Scores[1]->transform().position().x;
        EXPECT_EQ(team1, mirrored ? width - InMatchDisplay::ScoreInset : InMatchDisplay::ScoreInset)
            << mirrored;
        EXPECT_EQ(team2, mirrored ? InMatchDisplay::ScoreInset : width - InMatchDisplay::ScoreInset)
            << mirrored;
    }
}

struct LobbyOnline : FakeOnline {
    engine::OrderedMap<int, int> lobbyScores;
    int sessionsEnded = 0;
    engine::OrderedMap<int, int>* Scores() override { return &lobbyScores; }
    void EndInternetMatch() override { ++sessionsEnded; }
};

TEST_F(DisplayScoreTest, TheLobbysScoreTableComesBeforeTheMatchsOwn) {
    LobbyOnline* lobby = InstallFake<OnlineServices, LobbyOnline>();
    lobby->lobbyScores.insert_or_assign(1, 4);
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    match().Scores.insert_or_assign(1, 1);
    EXPECT_EQ(Shown(Display()), (std::vector<std::string>{"4", ""}));
}

TEST_F(MatchTest, TheOnlineSessionEndsTwoAndAHalfSecondsAfterItsSceneStarts) {
    LobbyOnline* lobby = InstallFake<OnlineServices, LobbyOnline>();
    engine::CreateGameObject("End")->AddComponent<EndInternetMatch>();
    RunFrames(FramesFor(EndInternetMatch::waittime) - 2);
    EXPECT_EQ(lobby->sessionsEnded, 0);
    RunFrames(3);
    EXPECT_EQ(lobby->sessionsEnded, 1);
    RunFrames(FramesFor(5));
    EXPECT_EQ(lobby->sessionsEnded, 1);
}

class WallsPerMinuteTest : public MatchTest {
protected:
    BlocksDestroyedPerSecond& Measure() {
        engine::GameObject* object = engine::CreateGameObject("Measure");
        auto* measure = object->AddComponent<BlocksDestroyedPerSecond>();
        measure->Txt = object->AddComponent<engine::Text>();
        return *measure;
    }
    Block& WeakWall() {
        auto* wall = engine::CreateGameObject("WeakWall")->AddComponent<Block>();
        wall->WhatAmI = Things::WeakWall;
        return *wall;
    }
};

TEST_F(WallsPerMinuteTest, WithNoWallsItShowsNoneOnceAndStops) {
    BlocksDestroyedPerSecond& measure = Measure();
    RunFrames(FramesFor(0.5f));
    EXPECT_EQ(measure.Txt->text, "0.0");
    measure.Txt->text = "";
    RunFrames(FramesFor(2));
    EXPECT_EQ(measure.Txt->text, "") << "no more checks";
}

TEST_F(WallsPerMinuteTest, CountsTheStartingWallsDestroyedPerMinuteSinceTheSceneLoaded) {
    Block& first = WeakWall();
    WeakWall();
    engine::CreateGameObject("Wall")->AddComponent<Block>()->WhatAmI = Things::Wall;  // not counted
    BlocksDestroyedPerSecond& measure = Measure();
    RunFrames(FramesFor(1));
    EXPECT_EQ(measure.startblocks, 2);
    engine::Destroy(first.gameObject());
    RunFrames(60);
    // One wall in the two seconds and a frame since the scene loaded, with one decimal.
    EXPECT_EQ(measure.Txt->text, "29.8");
}

}  // namespace
}  // namespace matchtest
