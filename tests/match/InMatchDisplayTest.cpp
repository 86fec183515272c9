/*
 * Checks what is drawn over a running match and what is measured beside it: player names, team
 * scores and their places on the screen, the rate of destroyed walls, and the delayed end of an
 * online session. Most tests start a match or create a component, run frames and then read the
 * label texts or the fake service's records. The layout tests need neither world nor frames, since
 * they call the placing function with plain numbers. Scores and walls have to be in place before
 * the component that reads them starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixture.h"
#include "arena/Block.h"
#include "engine/Input.h"
#include "engine/Rect.h"
#include "engine/Screen.h"
#include "match/BlocksDestroyedPerSecond.h"
#include "match/DisplayNames.h"
#include "match/DisplayScore.h"
#include "match/EndInternetMatch.h"
#include "match/InMatchDisplay.h"
#include "match/InMatchDisplayLayout.h"
#include "match/Player.h"
#include "match/PlayerInGameName.h"

namespace matchtest {
namespace {

using engine::KeyCode;

class DisplayNamesTest : public MatchTest {
protected:
    // Starts a local match and changes its type before the arena is played, so the name display
    // starts up with the type under test.
    void Begin(SpecialMatchType type) {
        gm().StartLocalMatch(DefaultMapType::Arena, 1);
        match().MatchType = type;
        PlayArena();
    }
    DisplayNames& Names() { return *engine::FindObjectsOfType<DisplayNames>().at(0); }
    bool LabelShown(int num) {
        // Looks at the whole hierarchy, so a label under a hidden parent counts as hidden as well.
        return Refs::Ref->GetPlayer<Player>(num)->NameDisplay->gameObject()->activeInHierarchy();
    }
    std::vector<bool> Labels() { return {LabelShown(1), LabelShown(2)}; }
    // Shift stays down for both frames of the tap, the press and the release of N. It is then let
    // go for a frame, so that the next call is a new press.
    void ShiftN() {
        engine::Input::PressKey(KeyCode::LeftShift);
        engine::Input::TapKey(KeyCode::N);
        RunFrames(2);
        engine::Input::ReleaseKey(KeyCode::LeftShift);
        RunFrames(1);
    }
    // Input is static and would carry a key still held into the next test.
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
    // Asks for all the names again after the death; player 2's label still has to stay off.
    Names().ShowNames(true);
    EXPECT_EQ(Labels(), (std::vector<bool>{true, false}));
    // Waits for the display's own constant, so the test follows if that time is changed.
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
        // The index is the team number less one: Scores[0] is team 1's label and Scores[1] team
        // 2's.
        for (int i = 0; i < 2; ++i) display->Scores.emplace_back(object->AddComponent<engine::Text>());
        // The display reads the scores when it starts in this frame, so a test sets them before
        // calling Display.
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
    // Teams 0 and 3 would need labels -1 and 2, which do not exist, so their 9 must not appear
    // anywhere. Team 1's score is left alone and shows as 0.
    match().Scores.insert_or_assign(2, 3);
    match().Scores.insert_or_assign(0, 9);
    match().Scores.insert_or_assign(3, 9);
    EXPECT_EQ(Shown(Display()), (std::vector<std::string>{"0", "3"}));
}

// Team 1's frame is on the right of a mirrored map; each score sits over its own team's frame.
TEST_F(DisplayScoreTest, EachScoreSitsOverItsOwnTeamsFrameMirroredOrNot) {
    for (const bool mirrored : {false, true}) {
        // Creating the match and loading the arena are separate calls here, so that the side can
        // be set in between.
        gm().CreateLocalMatchInfo(1);
        match().Players[0]->OnMirroredSide = mirrored;
        gm().LoadArena();
        PlayArena();
        // The display the arena brings with it, not one made by the helper above.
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

// Two teams keep the corners they always had; any number of teams on either side, on any screen
// the game draws on, get labels that stay on screen and never overlap, top to bottom as their
// bases stand.
TEST(InMatchDisplayLayoutTest, TwoTeamsKeepTheirCorners) {
    // Each seat is a team, whether it is on the left, and the height of its base. The right label
    // mirrors the left one: 1280 - 150 = 1130.
    const std::vector<engine::Vector2> at =
        InMatchDisplayLayout::Place({{1, true, 0}, {2, false, 0}}, 1280, 720);
    EXPECT_EQ(at, (std::vector<engine::Vector2>{{150, 620}, {1130, 620}}));
}

TEST(InMatchDisplayLayoutTest, ManyTeamsStayOnScreenApartAndInTheOrderOfTheirBases) {
    struct Case {
        int left, right;
        float width, height;
    };
    // Among the cases are all teams on one side, uneven sides, and screens both smaller and
    // narrower than the usual one.
    for (const Case c : {Case{2, 2, 1280, 720}, Case{3, 0, 1280, 720}, Case{1, 2, 1280, 720}, Case{3, 3, 1280, 720},
                         Case{8, 0, 1280, 720}, Case{4, 4, 640, 480}, Case{2, 2, 1920, 1080}, Case{3, 2, 400, 600}}) {
        SCOPED_TRACE(std::to_string(c.left) + " + " + std::to_string(c.right) + " at " +
                     std::to_string(static_cast<int>(c.width)) + "x" + std::to_string(static_cast<int>(c.height)));
        std::vector<ScoreSeat> seats;
        // Bases listed bottom to top on each side, so the layout has to turn them round.
        for (int i = 0; i < c.left + c.right; ++i) seats.push_back({i + 1, i < c.left, static_cast<float>(i)});
        const std::vector<engine::Vector2> at = InMatchDisplayLayout::Place(seats, c.width, c.height);
        ASSERT_EQ(at.size(), seats.size());
        std::vector<engine::Rect> boxes;
        // Place returns centres; half a label is taken off each way to get the corner a Rect
        // starts from.
        for (const engine::Vector2 centre : at)
            boxes.push_back({centre.x - InMatchDisplayLayout::LabelWidth / 2, centre.y - InMatchDisplayLayout::LabelHeight / 2,
                             InMatchDisplayLayout::LabelWidth, InMatchDisplayLayout::LabelHeight});
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].x, 0) << "team " << seats[i].Team;
            EXPECT_LE(boxes[i].xMax(), c.width) << "team " << seats[i].Team;
            EXPECT_GE(boxes[i].y, 0) << "team " << seats[i].Team;
            EXPECT_LE(boxes[i].yMax(), c.height) << "team " << seats[i].Team;
            // A label's centre has to lie in its own team's half of the screen.
            EXPECT_EQ(at[i].x < c.width / 2, seats[i].Left) << "team " << seats[i].Team;
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(boxes[i].Overlaps(boxes[j])) << "teams " << seats[i].Team << " and " << seats[j].Team;
                // Of two seats on one side, the later one has the higher base, and y grows
                // upwards, so its label needs the larger y.
                if (seats[i].Left == seats[j].Left) {
                    EXPECT_LT(at[i].y, at[j].y) << "the higher base's label is higher";
                }
            }
        }
    }
}

// An online service with a score table of its own that counts how often the session was ended.
struct LobbyOnline : FakeOnline {
    engine::OrderedMap<int, int> lobbyScores;
    int sessionsEnded = 0;
    engine::OrderedMap<int, int>* Scores() override { return &lobbyScores; }
    void EndInternetMatch() override { ++sessionsEnded; }
};

// Team 2 is missing from the lobby's table and its label stays empty, so the match's own scores do
// not fill the gaps.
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
    // Two frames short of the wait; the three frames below end one past it.
    RunFrames(FramesFor(EndInternetMatch::waittime) - 2);
    EXPECT_EQ(lobby->sessionsEnded, 0);
    RunFrames(3);
    EXPECT_EQ(lobby->sessionsEnded, 1);
    // Five more seconds show that the session is ended once and not again.
    RunFrames(FramesFor(5));
    EXPECT_EQ(lobby->sessionsEnded, 1);
}

class WallsPerMinuteTest : public MatchTest {
protected:
    // Runs no frame, so a test can place its walls first; the component counts them when it
    // starts.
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
    // Clearing the text by hand makes any later check visible, as it would write the number again.
    measure.Txt->text = "";
    RunFrames(FramesFor(2));
    EXPECT_EQ(measure.Txt->text, "") << "no more checks";
}

// The text is read 121 frames after the load, at about 2.017 s. One wall in that time makes 60 /
// 2.017 = 29.75 a minute, shown as 29.8; exactly two seconds would give 30.0.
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
