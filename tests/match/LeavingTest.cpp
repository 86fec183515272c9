/*
 * Checks the ways out of a match, and out of the first scene, to the main menu. A richer online
 * fake counts hosting exits and search stops and holds on to the stop callback, so that a test
 * decides when the search has ended. The match tests start a game, load the arena, leave through
 * its exiter and then compare the active scene with those counters.
 */
#include <gtest/gtest.h>

#include "MatchFixture.h"
#include "core/Constants.h"
#include "match/GameLoadedSceneMan.h"

namespace matchtest {
namespace {

struct SearchingOnline : FakeOnline {
    bool loggedOn = true;
    int hostExits = 0, stopRequests = 0;
    // Stored rather than called, so the exit stays pending until the test invokes it.
    EmptyCallback whenStopped;
    bool IamLoggedOn() const override { return loggedOn; }
    void ExitHosting() override { ++hostExits; }
    void StopSearch(EmptyCallback whenover) override {
        ++stopRequests;
        whenStopped = std::move(whenover);
    }
};

class LeavingTest : public MatchTest {
protected:
    // Runs after the base constructor and so replaces the plain fake installed there. Both
    // pointers name the same object; `searching` gives access to the added members.
    LeavingTest() {
        online = searching = InstallFake<OnlineServices, SearchingOnline>();
        engine::SceneManager::Register(Constants::SceneName_MainMenu,
                                       [] { engine::CreateGameObject("MenuScene"); });
    }
    bool InMenu() { return engine::SceneManager::ActiveSceneName() == Constants::SceneName_MainMenu; }
    // A frame runs after the request so that a scene load it asks for has taken effect before
    // InMenu is read.
    void Leave() {
        ArenaRefs::Instance->_ArenaExiter.ExitScene();
        RunFrames(1);
    }

    SearchingOnline* searching = nullptr;
};

TEST_F(LeavingTest, ALocalMatchGoesToTheMenuAtOnceWithoutTouchingTheBackend) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    Leave();
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(searching->stopRequests, 0);
    EXPECT_EQ(searching->hostExits, 0);
}

TEST_F(LeavingTest, PracticeWhileLoggedInWaitsForTheSearchToStopBeforeTheMenu) {
    gm().StartSearch();
    PlayArena();
    Leave();
    EXPECT_EQ(frontEnd->tv, "Exiting");
    EXPECT_EQ(searching->stopRequests, 1);
    // Frames pass without the callback, which shows that the exit waits for the search and not for
    // time.
    RunFrames(3);
    EXPECT_FALSE(InMenu());
    searching->whenStopped();
    RunFrames(1);
    EXPECT_TRUE(InMenu());
}

TEST_F(LeavingTest, PracticeWhenNotLoggedInAndAHostsWaitingRoomLeaveAtOnce) {
    searching->loggedOn = false;
    gm().StartSearch();
    PlayArena();
    Leave();
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(searching->stopRequests, 0);

    // Logged in again, so that hosting and not the missing login is what spares the search.
    // Leaving ends the hosting once instead.
    searching->loggedOn = true;
    gm().HostingGameGotoPractice();
    PlayArena();
    Leave();
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(searching->hostExits, 1);
    EXPECT_EQ(searching->stopRequests, 0);
}

TEST_F(LeavingTest, TheFirstSceneGoesOnToTheMenu) {
    engine::CreateGameObject("GameLoaded")->AddComponent<GameLoadedSceneMan>();
    RunFrames(1);
    EXPECT_TRUE(InMenu());
}

}  // namespace
}  // namespace matchtest
