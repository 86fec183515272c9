/*
 * Follows the missions as a sequence: reading their maps, starting, winning, skipping, dying,
 * leaving and finishing. The state lives in ProperTutorialMan's statics, TuteMaps, CurrentMap and
 * Music, which outlast an arena load, so each way out of the missions has to clear them. Winning
 * shows a card, and the tap on it moves CurrentMap on by one. Tests that need a later mission
 * fetch the maps, set CurrentMap and call LoadTuteMap rather than playing up to it.
 */
#include <gtest/gtest.h>

#include "MissionsFixture.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "maps/MapSerializer.h"
#include "tutorial/GoalOutlineManager.h"
#include "tutorial/InterTitleMan.h"
#include "tutorial/LeaveToMenu.h"
#include "tutorial/MissionMaster.h"

namespace tutorialtest {
namespace {

TEST(TutorialMapsText, EachGoodLineIsAMapInOrderAndBadLinesAreSkipped) {
    MapData first, second;
    first.Name = "first";
    second.Name = "second";
    // Four lines go in: a map, a broken one, a blank one and a second map ended by a carriage
    // return and newline. Two maps come out, one line counts as unread, and the stray carriage
    // return must not spoil the last map.
    const std::string text = MapSerializer::SerializeMap(first) + "\n{not a map\n\n" +
                             MapSerializer::SerializeMap(second) + "\r\n";
    engine::LogCapture log;
    int unread = -1;
    const auto maps = ProperTutorialMan::ParseTuteMaps(text, &unread);
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0]->Name, "first");
    EXPECT_EQ(maps[1]->Name, "second") << "a bad line shifts the later maps up";
    EXPECT_EQ(unread, 1) << "blank lines are no maps that failed";
    EXPECT_TRUE(log.Contains("tutorialmaps line 2")) << "the log names the line that did not read";
    EXPECT_TRUE(ProperTutorialMan::ParseTuteMaps("").empty());
}

class MissionSequenceTest : public MissionsTest {};

TEST_F(MissionSequenceTest, TheMissionsStartOnMapZeroWithTheirMusicAndPlayerTwoAsAParkedDummy) {
    BeginMissions();
    ASSERT_TRUE(ProperTutorialMan::TuteMaps);
    EXPECT_EQ(ProperTutorialMan::TuteMaps->size(), 6u);
    EXPECT_TRUE(ProperTutorialMan::Music);
    EXPECT_EQ(match().MatchType, SpecialMatchType::Local);
    EXPECT_EQ(match().Map->MapType, DefaultMapType::Custom);
    EXPECT_TRUE(match().Players[1]->ProperDummy);
    // The second player exists only because a local match has two; it is spawned away from play
    // and marked as a dummy.
    EXPECT_EQ(match().Players[1]->SpawnPos, ProperTutorialMan::NowhereSpawn);
    EXPECT_FALSE(ThreeTwoOneGo::Instance) << "missions have no count-in";
    EXPECT_TRUE(SkipProperTuteLvl::Instance->enabled());
}

TEST_F(MissionSequenceTest, LeftShiftKCountsTheMissionAsWonAndTheTapLoadsTheNext) {
    BeginMissions();
    ASSERT_TRUE(Tap()) << "the Training card";
    engine::Input::PressKey(engine::KeyCode::LeftShift);
    engine::Input::TapKey(engine::KeyCode::K);
    // The shift key stays down until the card is up, and is released before the tap so that the
    // tap is a plain one.
    ASSERT_TRUE(YouWinShown());
    engine::Input::ReleaseKey(engine::KeyCode::LeftShift);
    ASSERT_TRUE(NextMap());
    EXPECT_EQ(ProperTutorialMan::CurrentMap, 1);
}

TEST_F(MissionSequenceTest, TheSkipPressedAgainOrAfterAWinKeepsOneCardAndOneTapMovesOneMap) {
    BeginMissions();
    ASSERT_TRUE(Tap()) << "the Training card";
    engine::Input::PressKey(engine::KeyCode::LeftShift);
    // The first press wins the mission, and the second comes while the you-win card is already
    // showing. Neither a second card nor a second step forward may result.
    for (int press = 0; press < 2; ++press) {
        engine::Input::TapKey(engine::KeyCode::K);
        RunFrames(2);
    }
    engine::Input::ReleaseKey(engine::KeyCode::LeftShift);
    EXPECT_EQ(engine::FindObjectsOfType<YouWinTutorial>().size(), 1u);
    ASSERT_TRUE(NextMap());
    EXPECT_EQ(ProperTutorialMan::CurrentMap, 1) << "one map per tap";
}

TEST_F(MissionSequenceTest, TheLastCardGoesBeforeTheFinalTestCardShows) {
    ProperTutorialMan::GetAllTuteMaps();
    // Maps run from 0 to 5, so this is the last one and the next step leads past the end of the
    // list.
    ProperTutorialMan::CurrentMap = 5;
    ProperTutorialMan::LoadTuteMap();
    PlayArena();
    // Called twice on purpose: the repeat must not stack a second card or move the index twice, so
    // one tap ends at 6 and not 7.
    ProperTutorialMan::NextTuteMap();
    ProperTutorialMan::NextTuteMap();
    ASSERT_TRUE(YouWinShown());
    ASSERT_TRUE(Tap());
    RunFrames(2);
    EXPECT_FALSE(YouWinUp()) << "nothing of the you-win card shows through the final test";
    EXPECT_EQ(ProperTutorialMan::CurrentMap, 6);
    EXPECT_EQ(engine::FindObjectsOfType<InterTitleMan>().size(), 1u) << "one final test card";
}

TEST_F(MissionSequenceTest, AnotherMatchStartedDuringTheMissionsEndsThemAndTheirMusic) {
    BeginMissions();
    ASSERT_TRUE(ProperTutorialMan::Music);
    // Starts an ordinary match without going through the menu, so the missions have to notice for
    // themselves that they are over.
    gm().CreateLocalMatchInfo(1);
    gm().LoadArena();
    PlayArena();
    EXPECT_FALSE(ProperTutorialMan::Music);
    EXPECT_FALSE(ProperTutorialMan::TuteMaps);
}

TEST_F(MissionSequenceTest, DyingReloadsTheSameMapFromItsStart) {
    ProperTutorialMan::GetAllTuteMaps();
    ProperTutorialMan::CurrentMap = 3;
    ProperTutorialMan::LoadTuteMap();
    PlayArena();
    ASSERT_TRUE(Tap());
    // Remembers the current arena's instance. A reload brings a different one, which is how the
    // wait below sees that the map has started again.
    const auto before = ArenaRefs::Instance;
    P(1)->Died();
    // Three seconds of real time, whatever the time scale.
    ASSERT_TRUE(RunUntil([&] { return ArenaRefs::Instance != before; }, 4 * 60));
    RunFrames(2);
    EXPECT_EQ(ProperTutorialMan::CurrentMap, 3);
    EXPECT_FALSE(P(1)->IAmDead);
    EXPECT_EQ(MissionSteps::Income(), 0) << "the map starts over";
    EXPECT_TRUE(P(1)->_Move->Immobile) << "its script starts over";
}

TEST_F(MissionSequenceTest, TheIncomeMissionPointsAtTheIncomeGauge) {
    ProperTutorialMan::GetAllTuteMaps();
    ProperTutorialMan::CurrentMap = 3;
    ProperTutorialMan::LoadTuteMap();
    PlayArena();
    // Up with the first message.
    ASSERT_TRUE(RunUntil([] { return BuildOf(1).TuteMessageCallback != nullptr; }));
    const engine::LineRenderer& outline = *GoalOutlineManager::Instance->Outlines[int(GoalOutLines::Income)];
    EXPECT_TRUE(outline.gameObject()->activeSelf());
    ExpectRingsTheGauge(outline, 1);
}

TEST_F(MissionSequenceTest, LeavingForTheMenuForgetsTheMissionsAndTheirMusic) {
    BeginMissions();
    // Set to something other than 0 so that the reset below can be seen.
    ProperTutorialMan::CurrentMap = 2;
    LeaveToMenu::Quit();
    EXPECT_EQ(ProperTutorialMan::CurrentMap, 0);
    EXPECT_FALSE(ProperTutorialMan::TuteMaps);
    // The index and the maps are forgotten at once, but the music is looked at only after a frame
    // has passed.
    RunFrames(1);
    EXPECT_FALSE(ProperTutorialMan::Music);
    EXPECT_EQ(FrontEndServices::WhichMenuToGoto, Menus::MainMenu);
}

TEST_F(MissionSequenceTest, WithoutMapsTheMissionsEndAtOnce) {
    // The list is present but empty, so even map 0 lies past its end. That counts as having
    // finished the missions, and the final match follows.
    ProperTutorialMan::TuteMaps = std::make_shared<std::vector<std::shared_ptr<MapData>>>();
    ProperTutorialMan::LoadTuteMap();
    // No arena, so no card to wait on: straight to the match against the bot.
    PlayArena();
    EXPECT_TRUE(match().VSAI);
    EXPECT_FALSE(match().ProperTutorial);
}

}  // namespace
}  // namespace tutorialtest
