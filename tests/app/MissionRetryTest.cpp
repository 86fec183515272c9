// The exit menu's Retry in a mission: it kills player 1, and the map loads again from its start,
// so a mission whose goal the player can no longer reach never strands them.

#include <gtest/gtest.h>

#include "frontend/menus/MenuDelegates.h"
#include "tutorial/MissionsFixture.h"

namespace tutorialtest {
namespace {

TEST_F(MissionsTest, TheExitMenusRetryLoadsTheSameMissionAgain) {
    ProperTutorialMan::GetAllTuteMaps();
    ProperTutorialMan::CurrentMap = 2;
    ProperTutorialMan::LoadTuteMap();
    PlayArena();
    const auto before = ArenaRefs::Instance;
    MenuDelegates::ForfeitRound();
    EXPECT_TRUE(P(1)->IAmDead);
    ASSERT_TRUE(RunUntil([&] { return ArenaRefs::Instance != before; }, 4 * 60));
    RunFrames(2);
    EXPECT_EQ(ProperTutorialMan::CurrentMap, 2);
    EXPECT_TRUE(match().ProperTutorial);
    EXPECT_FALSE(P(1)->IAmDead);
}

}  // namespace
}  // namespace tutorialtest
