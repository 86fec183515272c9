/*
 * Plays local and online-marked matches inside one process, frame by frame, and checks how a round
 * ends and how an arena is left. The round-end tests kill a player, wait for the win/lose screen
 * and then choose a row with key taps. The escape tests start from a running arena and follow
 * Escape, the debug chords, the match music and a delayed quit. State is read through singletons
 * such as ArenaRefs::Instance and BackAScene::Instance, which a scene load can replace, so tests
 * that reload the arena wait for the new one before going on.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/SceneManager.h"
#include "frontend/arena/BackAScene.h"
#include "frontend/debug/DebugOverlays.h"
#include "frontend/music/MusicPlayer.h"
#include "input/tweak/TweakControls.h"
#include "match/InMatchMenu.h"
#include "match/DisplayScore.h"
#include "match/NewKruvWinLose.h"
#include "match/WinLoseAnimationParticipant.h"
#include "support/InstallFake.h"

namespace apptest {
namespace {

using engine::KeyCode;

class RoundEndTest : public GameTest {
protected:
    // Player 2 falls; plays through the slow motion and the screen's wait until the rows are up.
    void WinRoundForPlayer1() {
        P(2).Died();
        // The bound is 600 frames, ten seconds at 60 a second, and the loop ends as soon as a menu
        // opens, so a round that never ends fails the assertion below instead of hanging.
        for (int i = 0; i < 10 * 60 && !OpenArenaMenu(); ++i) Frames(1);
        ASSERT_TRUE(OpenArenaMenu()) << "the win/lose rows never opened";
    }
    // Rows and Selected dereference the open menu, so they may be called only while one is up.
    std::vector<std::string> Rows() { return RowsOf(*OpenArenaMenu()); }
    int Selected() { return OpenArenaMenu()->CurrentOption; }
    std::string ScoreShown(int team) {
        auto scores = engine::FindObjectsOfType<DisplayScore>();
        // Teams count from 1 and Scores from 0, so team 2 reads Scores[1]. With no display, or
        // with two, the text returned matches no score and the comparison fails readably.
        return scores.size() == 1 ? scores[0]->Scores.at(team - 1)->text : "no score display";
    }
};

TEST_F(RoundEndTest, AgainOnEitherPlayersActionKeyPlaysTheNextRoundWithTheScoreShown) {
    Begin();
    EXPECT_EQ(ScoreShown(1), "0");
    WinRoundForPlayer1();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Again", "Back"}));
    EXPECT_EQ(Selected(), 0);
    // Kept so that the reload can be proved: a rematch must bring a different ArenaRefs, not reset
    // the old one.
    const engine::Handle<ArenaRefs> before = ArenaRefs::Instance;
    Tap(KeyCode::Return);
    Frames(2);
    ASSERT_NE(ArenaRefs::Instance, before) << "the arena was not loaded again";
    // Rounds count from 0, so the first rematch is round 1.
    EXPECT_EQ(Match().RoundNumber, 1);
    EXPECT_FALSE(Match().CurrentRound.RoundOver);
    EXPECT_EQ(ScoreShown(1), "1");
    EXPECT_EQ(ScoreShown(2), "0");
    EXPECT_FALSE(P(2).IAmDead) << "both play again";
}

TEST_F(RoundEndTest, AWinFromTheRightStandsOnTheRightAndTheTopScoresAgreeWithTheBanners) {
    Begin();
    P(1).Died();
    // Waits for the screen itself and not for its rows, so the scores are read before Again can be
    // chosen.
    for (int i = 0; i < 10 * 60 && !NewKruvWinLose::Instance; ++i) Frames(1);
    ASSERT_TRUE(NewKruvWinLose::Instance) << "no win/lose screen";
    const NewKruvWinLose& screen = *NewKruvWinLose::Instance;
    const float middle = screen.transform().position().x;
    EXPECT_GT(screen.Winner->transform().position().x, middle) << "player 2 played on the right";
    EXPECT_LT(screen.Loser->transform().position().x, middle);
    EXPECT_EQ(screen.Winner->Score->text, "1");
    EXPECT_EQ(ScoreShown(2), "1") << "the top counter before Again";
    EXPECT_EQ(ScoreShown(1), "0");
}

TEST_F(RoundEndTest, BackLeavesTheMatchForTheMenus) {
    Begin();
    WinRoundForPlayer1();
    // Moves the selection from Again (0) to Back (1); Space then chooses it, where the rematch
    // test uses Return.
    Tap(KeyCode::S);
    EXPECT_EQ(Selected(), 1);
    Tap(KeyCode::Space);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_MainMenu);
    EXPECT_EQ(Match().RoundNumber, 0) << "no rematch";
}

class ArenaEscapeTest : public GameTest {};

TEST_F(ArenaEscapeTest, EscapeInAnOnlineRoundOpensTheInMatchMenuAndASecondEscapeClosesIt) {
    Begin();
    // Set after the match has begun: Escape goes by this value when pressed. Online opens the
    // menu, while a local match leaves at once.
    Match().MatchType = SpecialMatchType::Online;
    Tap(KeyCode::Escape);
    ASSERT_TRUE(OpenArenaMenu()) << "the in-match menu opened";
    EXPECT_EQ(RowsOf(*OpenArenaMenu()), (std::vector<std::string>{"Quit", "Concede", "Back"}));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_Arena);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(OpenArenaMenu());
    const Coord before = CellOf(1);
    Hold(KeyCode::D, 30);
    EXPECT_NE(CellOf(1), before) << "the characters have the input again";

    Tap(KeyCode::Escape);
    // The reopened menu starts on its first row, so no move is needed.
    Tap(KeyCode::Space);  // Quit
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_MainMenu);
    EXPECT_EQ(FrontEndServices::WhichMenuToGoto, Menus::MainMenu);
}

TEST_F(ArenaEscapeTest, ConcedingInTheInMatchMenuKillsTheLocalPlayerAndClosesTheMenu) {
    Begin();
    Match().MatchType = SpecialMatchType::Online;
    Tap(KeyCode::Escape);
    // One step down from Quit lands on Concede.
    Tap(KeyCode::S);
    Tap(KeyCode::Space);
    EXPECT_TRUE(P(1).IAmDead);
    EXPECT_FALSE(InMatchMenu::Instance);
}

TEST_F(ArenaEscapeTest, TheMatchMusicStartsAtTheCountInAndLoopsItsMiddle) {
    // Launched by hand because the music has to be seen silent before the count-in is over.
    GameMaster* gm = GameStart::Begin();
    std::string error;
    MapChoice::Named("Arena", error)->Launch(*gm, false);
    PlayUntilNewArena();
    MusicPlayer* music = MusicPlayer::Instance.get();
    ASSERT_TRUE(dynamic_cast<MatchLoop*>(music)) << "a local match plays the looping match music";
    EXPECT_FALSE(music->Musak->isPlaying()) << "it waits for the count-in";
    for (int i = 0; i < 600 && ThreeTwoOneGo::Instance; ++i) world.RunFrame();
    EXPECT_TRUE(music->Musak->isPlaying());
    music->Musak->SetTime(74.4f);
    Frames(1);
    // The jump back is 62.5 seconds: 74.4 becomes 11.9, which is 11.875 plus the 0.025 overshoot.
    // One frame of playing adds about 0.017, and the tolerance is just wide enough to accept the
    // time with or without that frame.
    EXPECT_NEAR(music->Musak->time(), 11.875f + 0.025f + 1 / 60.0f, 0.02f);
}

TEST_F(ArenaEscapeTest, TheGridViewChordShowsOneSnapshotOfTheTeamsGridsAndTheTweakChordToggles) {
    Begin();
    // Held across the taps below, since both chords need it, and released at the end of the test.
    engine::Input::PressKey(KeyCode::LeftShift);
    Tap(KeyCode::Alpha1);
    const std::size_t markers = engine::FindObjectsOfType<EgridDebugBlock>().size();
    EXPECT_GT(markers, 0u) << "the base's elements";
    Tap(KeyCode::Alpha1);
    EXPECT_EQ(engine::FindObjectsOfType<EgridDebugBlock>().size(), markers) << "one set, not two";
    Tap(KeyCode::U);
    EXPECT_FALSE(engine::FindObjectsOfType<TweakControls>().empty()) << "the tuning overlay opened";
    Tap(KeyCode::U);
    EXPECT_TRUE(engine::FindObjectsOfType<TweakControls>().empty());
    engine::Input::ReleaseKey(KeyCode::LeftShift);
}

TEST_F(ArenaEscapeTest, EscapeInALocalMatchLeavesForTheMenusAtOnce) {
    Begin();
    Tap(KeyCode::Escape);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_MainMenu);
    EXPECT_FALSE(ApplicationQuit::Requested());
}

// A search that stops only when the test says so.
struct StoppingOnline : OnlineServices {
    EmptyCallback whenStopped;
    int stops = 0;
    void StopSearch(EmptyCallback whenover) override {
        ++stops;
        // Stored without being called, so the search counts as still stopping until the test
        // invokes it.
        whenStopped = std::move(whenover);
    }
};

TEST_F(ArenaEscapeTest, QuittingWhenTheSearchIsDoneWaitsForItAndNeverLeavesALaterArena) {
    Begin();
    auto* online = InstallFake<OnlineServices, StoppingOnline>();
    BackAScene::Instance->QuitWhenSearchDone();
    Frames(3);
    EXPECT_EQ(online->stops, 1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_Arena) << "the search is still stopping";
    // A new arena loads before the search has stopped: the old arena's leaving is void.
    engine::SceneManager::LoadScene(Constants::SceneName_Arena);
    PlayUntilNewArena();
    // This is the callback the first arena handed over, fired while the second arena is active.
    online->whenStopped();
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_Arena);

    // The new arena's own request replaces the stored callback, and this time leaving must work.
    // That shows the earlier stay came from the change of arena and not from the fake.
    BackAScene::Instance->QuitWhenSearchDone();
    online->whenStopped();
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_MainMenu);
    Service<OnlineServices>::Uninstall();
}

}  // namespace
}  // namespace apptest
