/*
 * Runs the recorded introduction that comes before the missions and checks its captions, its jumps
 * through the recording and the ways it can end. BeginIntro presses the tutorial button and loads
 * the arena, after which TuteDemoController is in charge until a death in the recording, or a
 * skip, hands over to the missions. ProperTutorialMan::TuteMaps becoming set is the sign of that
 * hand-over. A tutorial whose recording cannot be used goes to the missions directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "MissionsFixture.h"
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "match/PlayBack.h"
#include "tutorial/HybridTutorial.h"
#include "tutorial/TuteDemoController.h"

namespace tutorialtest {
namespace {

class IntroReplayTest : public MissionsTest {
protected:
    void BeginIntro() {
        HybridTutorial::TutorialButtonPressed();
        PlayArena();
        ASSERT_TRUE(match().TuteDemo);
        ASSERT_TRUE(TuteDemoController::Instance && TuteDemoController::Instance->enabled());
    }
    TuteDemoController& Intro() { return *TuteDemoController::Instance; }
    static int Energy(int team) { return BaseManager::Instance->GetABaseOfThisTeam(team)->EnergyReserve; }
};

TEST_F(IntroReplayTest, FourMomentsWithFiveCaptionsOnScheduleThenTheMissions) {
    BeginIntro();
    const float start = engine::Time::time();
    std::vector<std::string> texts;
    std::vector<float> shown;
    std::vector<std::pair<int, int>> energyAtCaption;
    // A caption is entered here when it first exists, and its value turns true when its text is
    // first shown; the two moments lie 0.75 s apart.
    std::map<const TuteDemoMessage*, bool> seen;
    // Until the recording's death has handed over to the missions.
    ASSERT_TRUE(RunUntil([&] {
        if (ProperTutorialMan::TuteMaps) return true;
        for (TuteDemoMessage* caption : engine::FindObjectsOfType<TuteDemoMessage>()) {
            // This count must come before the lookup below, because operator[] inserts the
            // caption. Swapped, the energies would never be recorded.
            if (!seen.count(caption)) energyAtCaption.emplace_back(Energy(1), Energy(2));
            if (!seen[caption] && caption->Txt->enabled()) {
                seen[caption] = true;
                texts.push_back(caption->Txt->text);
                shown.push_back(engine::Time::time() - start);
            }
        }
        return false;
    }, 60 * 60));
    using R = RandomStrings;
    const std::vector<std::string> expected{Constants::GetRandomString(R::FastPacedPVP),
                                            Constants::GetRandomString(R::BuildYourBase),
                                            Constants::GetRandomString(R::EarnEnergy),
                                            Constants::GetRandomString(R::BuildZaptors),
                                            Constants::GetRandomString(R::DestroyYourOpponent)};
    EXPECT_EQ(texts, expected);
    // Each shows 0.75 s after it is made; made 1 s after the first jump, then 6, 5, 5 and 6 s apart.
    const float made[] = {1, 7, 12, 17, 23};
    ASSERT_EQ(shown.size(), 5u);
    // Three frames of slack, 0.05 s, cover the polling. Caption 1 is made at 7 s, so it is
    // expected at 7.75 s.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(shown[i], made[i] + 0.75f, 3.0f / 60) << "caption " << i;
    // Right after the jumps to 23, 74 and 87 s the bases hold what the schedule sets.
    const std::vector<std::pair<int, int>> energies{{10, 9}, {32, 35}, {16, 32}};
    ASSERT_EQ(energyAtCaption.size(), 5u);
    // Captions 1, 3 and 4 are the ones made right after those jumps. The energies at captions 0
    // and 2 are collected too but not compared.
    EXPECT_EQ(energyAtCaption[1], energies[0]);
    EXPECT_EQ(energyAtCaption[3], energies[1]);
    EXPECT_EQ(energyAtCaption[4], energies[2]);
    // The death led to the first mission (its arena is loaded by now), at normal speed.
    RunFrames(2);
    EXPECT_TRUE(match().ProperTutorial);
    EXPECT_EQ(ProperTutorialMan::CurrentMap, 0);
    EXPECT_EQ(engine::Time::timeScale, 1);
}

TEST_F(IntroReplayTest, LeftShiftKSkipsToTheMissions) {
    BeginIntro();
    RunFrames(10);
    // Shift is held down across the tap, since the skip needs both keys, and is let go only after
    // the missions' arena has loaded.
    engine::Input::PressKey(engine::KeyCode::LeftShift);
    engine::Input::TapKey(engine::KeyCode::K);
    PlayArena();
    engine::Input::ReleaseKey(engine::KeyCode::LeftShift);
    EXPECT_TRUE(match().ProperTutorial);
}

TEST_F(IntroReplayTest, TheHandOverHappensOnceHoweverItIsTriggered) {
    BeginIntro();
    RunFrames(10);
    Intro().HandOver();
    // Holding a copy of the shared pointer keeps this list alive, so a list made by a second start
    // could not reuse its address and pass for the same one.
    const auto maps = ProperTutorialMan::TuteMaps;
    ASSERT_TRUE(maps);
    // A second way in before the missions' arena has loaded: the skip, then a death.
    Intro().HandOver();
    Intro().PlayerDied();
    EXPECT_EQ(ProperTutorialMan::TuteMaps, maps) << "the missions were started again";
    EXPECT_EQ(engine::Time::timeScale, 1) << "a death after the hand-over slowed the game";
    PlayArena();
    EXPECT_TRUE(match().ProperTutorial);
}

TEST_F(IntroReplayTest, WithoutItsRecordingTheTutorialGoesStraightToTheMissions) {
    EXPECT_FALSE(HybridTutorial::ReadRecording("{not json"));
    // The flag is on only during the button press and is put back before the arena loads, so it
    // does not leak into other tests. The choice between recording and missions must therefore be
    // made within the press.
    Constants::NewDemoBuild = true;
    HybridTutorial::TutorialButtonPressed();
    Constants::NewDemoBuild = false;
    PlayArena();
    EXPECT_TRUE(match().ProperTutorial);
}

}  // namespace
}  // namespace tutorialtest
