/*
 * Plays the tutorial missions in order from their first map and follows the last win into the
 * match that comes after them. Each turn of the loop runs one of the fixture's mission helpers in
 * the arena loaded at that moment, then NextMap taps the win card away and loads the next arena.
 * The array's order therefore has to be the order of the maps, which the check of CurrentMap
 * confirms before each mission.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MissionsFixture.h"
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "tutorial/InterTitleMan.h"

namespace tutorialtest {
namespace {

TEST_F(MissionsTest, SixMissionsPlayedToTheirWinsLeadToTheMatchAgainstTheTutorialBot) {
    Constants::TutorialDone = false;
    BeginMissions();
    const std::function<void()> missions[] = {[&] { PlayMovement(); },      [&] { PlayAction(); },
                                              [&] { PlayBuySell(); },       [&] { PlayIncome(); },
                                              [&] { PlayRemoveZaptors(); }, [&] { PlayDestroyBase(); }};
    for (int map = 0; map < 6; ++map) {
        SCOPED_TRACE("mission " + std::to_string(map));
        ASSERT_EQ(ProperTutorialMan::CurrentMap, map);
        ASSERT_TRUE(match().ProperTutorial);
        missions[map]();
        // A failed ASSERT inside a helper returns from that helper alone, so the test has to stop
        // here itself.
        if (HasFatalFailure()) return;
        // The last win card stays up until the Tap after the loop, so the done flags are checked
        // before anything dismisses it.
        if (map < 5) {
            ASSERT_TRUE(NextMap());
        }
    }
    EXPECT_TRUE(Constants::TutorialDone);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Constants::PPTutorialDone), 1);
    // The final card, then the match against the tutorial bot with the sequencer reset.
    ASSERT_TRUE(Tap());
    ASSERT_TRUE(RunUntil([] { return !engine::FindObjectsOfType<Intertitle>().empty(); }, 60));
    ASSERT_TRUE(Tap());
    PlayArena();
    EXPECT_FALSE(match().ProperTutorial);
    EXPECT_TRUE(match().VSAI);
    EXPECT_EQ(match().Players[1]->_AIPersonality->Name, AIPersonalities::GetPersonality(AIPersonas::TutorialBot)->Name);
    EXPECT_FALSE(ProperTutorialMan::TuteMaps);
    EXPECT_FALSE(ProperTutorialMan::Music);
}

}  // namespace
}  // namespace tutorialtest
