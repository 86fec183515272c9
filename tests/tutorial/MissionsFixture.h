#pragma once
// The tutorial missions played from their real maps: player 1 taps messages and cards away,
// walks, buys and places by scripted input.

#include "TutorialFixture.h"
#include "engine/Camera.h"
#include "tutorial/MissionMaster.h"
#include "tutorial/MissionScripts.h"
#include "tutorial/MissionSteps.h"
#include "tutorial/ProperTutorialMan.h"
#include "tutorial/RightSideMessager.h"
#include "tutorial/ZoomCamOnBase.h"

namespace tutorialtest {

class MissionsTest : public TutorialTest {
protected:
    ~MissionsTest() override { ProperTutorialMan::CleanUp(); }

    // The missions from their first map, its arena loaded.
    void BeginMissions() {
        ProperTutorialMan::TutorialButtonPressed();
        PlayArena();
    }
    // Until something waits for player 1's tap (a message, a card), then the tap.
    bool Tap(int maxFrames = 600) {
        if (!RunUntil([] { return P(1) && BuildOf(1).TuteMessageCallback != nullptr; }, maxFrames)) return false;
        BuildOf(1).Action();
        RunFrames(1);
        return true;
    }
    // Taps the you-win card away and plays until the next arena has loaded.
    bool NextMap() {
        const int before = ProperTutorialMan::CurrentMap;
        if (!Tap()) return false;
        PlayArena();
        return ProperTutorialMan::CurrentMap == before + 1;
    }
    // Until the script shows its goal as a permanent message.
    bool GoalShown() {
        return RunUntil([] { return RightSideMessager::Instance && RightSideMessager::Instance->LastMessage; }, 300);
    }
    static bool YouWinUp() { return !engine::FindObjectsOfType<YouWinTutorial>().empty(); }
    bool YouWinShown() { return RunUntil(YouWinUp, 300); }
    // Buys one of the kind at player 1's shop and places it on the cell.
    bool BuyAndPlace(Things ting, Coord at) {
        if (!ActOn(1, ShopOf(1, ting)) || !BuildOf(1).AreYeHoldin()) return false;
        return ActOn(1, at) && !BuildOf(1).AreYeHoldin();
    }

    // Each mission played to its win by scripted input.
    void PlayMovement();
    void PlayAction();
    void PlayBuySell();
    void PlayIncome();
    void PlayRemoveZaptors();
    void PlayDestroyBase();
};

inline void MissionsTest::PlayMovement() {
    ASSERT_TRUE(Tap()) << "the Training card";
    ASSERT_TRUE(WalkNextTo(1, {17, 6}));
    ASSERT_TRUE(WalkNextTo(1, {18, 6}));
    ASSERT_TRUE(YouWinShown());
}

inline void MissionsTest::PlayAction() {
    ASSERT_TRUE(ActOn(1, {11, 5})) << "the wall in the way";
    ASSERT_TRUE(BuildOf(1).AreYeHoldin());
    ASSERT_TRUE(WalkNextTo(1, {18, 6}));
    ASSERT_TRUE(YouWinShown());
}

inline void MissionsTest::PlayBuySell() {
    // The tour of the base: the camera glides onto it while the messages show, then back.
    const engine::Camera& camera = *engine::Camera::main();
    const engine::Vector3 framedAt = camera.transform().position();
    const float framedSize = camera.orthographicSize;
    const engine::Vector3 base = BaseManager::Instance->GetABaseOfThisTeam(1)->transform().position();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Tap()) << "message " << i;
        if (i == 0) {
            EXPECT_EQ(camera.orthographicSize, ZoomCamOnBase::baseCamSize);
            EXPECT_EQ(camera.transform().position(), engine::Vector3(base.x, base.y, framedAt.z));
        }
    }
    ASSERT_TRUE(GoalShown());
    EXPECT_EQ(camera.orthographicSize, framedSize);
    EXPECT_EQ(camera.transform().position(), framedAt);
    ASSERT_TRUE(BuyAndPlace(Things::Wall, {7, 3}));
    // Each kind only once.
    ASSERT_TRUE(ActOn(1, ShopOf(1, Things::Wall)));
    EXPECT_FALSE(BuildOf(1).AreYeHoldin());
    ASSERT_TRUE(BuyAndPlace(Things::Pgen, {7, 5}));
    ASSERT_TRUE(BuyAndPlace(Things::Zaptor, {9, 7}));
    ASSERT_TRUE(YouWinShown());
}

inline void MissionsTest::PlayIncome() {
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap()) << "message " << i;
    EXPECT_EQ(MissionSteps::Income(), 0);
    ASSERT_TRUE(GoalShown());
    ASSERT_TRUE(BuyAndPlace(Things::Pgen, MissionSquares::FirstReactor));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap()) << "reactor message " << i;
    ASSERT_TRUE(GoalShown());
    EXPECT_EQ(MissionSteps::Income(), 1);
    ASSERT_TRUE(BuyAndPlace(Things::Wall, MissionSquares::ConnectingWall));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap()) << "wall message " << i;
    ASSERT_TRUE(GoalShown());
    EXPECT_EQ(MissionSteps::Income(), 2);
    ASSERT_TRUE(BuyAndPlace(Things::Pgen, MissionSquares::ThirdPgenPos));
    ASSERT_TRUE(BuyAndPlace(Things::Wall, MissionSquares::ThirdPgenWallPos));
    ASSERT_TRUE(BuyAndPlace(Things::Wall, MissionSquares::ThirdPgenWall2Pos));
    ASSERT_TRUE(YouWinShown());
    EXPECT_EQ(MissionSteps::Income(), 3);
}

inline void MissionsTest::PlayRemoveZaptors() {
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap()) << "message " << i;
    EXPECT_EQ(MissionSteps::Income(), -2);
    ASSERT_TRUE(GoalShown());
    // Taken away one by one: carrying the last one off already makes the income positive.
    for (Coord at : {Coord{3, 9}, Coord{4, 8}, Coord{4, 2}}) {
        ASSERT_FALSE(YouWinUp()) << "won with the income at " << MissionSteps::Income();
        ASSERT_TRUE(ActOn(1, at));
        ASSERT_TRUE(BuildOf(1).AreYeHoldin());
        RunFrames(40);
        if (MissionSteps::Income() > 0) break;
        ASSERT_TRUE(ActOn(1, ShopOf(1, Things::Zaptor)));
        EXPECT_FALSE(BuildOf(1).AreYeHoldin()) << "not sold";
    }
    ASSERT_TRUE(YouWinShown());
}

inline void MissionsTest::PlayDestroyBase() {
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(GoalShown());
    ASSERT_TRUE(BuyAndPlace(Things::Zaptor, {7, 4}));
    ASSERT_TRUE(BuyAndPlace(Things::Zaptor, {7, 6}));
    ASSERT_TRUE(RunUntil([] { return BaseManager::Instance->GetABaseOfThisTeam(2)->Dead; }, 60 * 60))
        << "the enemy base stands";
    ASSERT_TRUE(YouWinShown());
}

}  // namespace tutorialtest
