// The guided tutorial against the real tutorial bot, which carries out the driver's commands by
// walking, buying and placing like any computer player.

#include <gtest/gtest.h>

#include "ai/AIService.h"
#include "input/InputManagerService.h"
#include "tutorial/GuidedFixture.h"

namespace tutorialtest {
namespace {

class TutorialBotTest : public GuidedTutorialTest {
protected:
    // The computer player steps through its control scheme, which the input service makes.
    TutorialBotTest() {
        InputManagerService::Install();
        AIService::Install();
    }
};

TEST_F(TutorialBotTest, TheBotDoesBluesHalfOfEveryStepAndThenPlaysOn) {
    Begin(true);
    for (int i = 0; i < 30; ++i) {
        PlayStep(i, false, 60 * 60);
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(match().MatchType, SpecialMatchType::Local);
    EXPECT_FALSE(log.Contains("Guided tutorial: the computer player")) << "the bot failed a command";
    for (auto [ting, at] : {std::pair{Things::Pgen, Coord{13, 8}}, std::pair{Things::Wall, Coord{13, 9}},
                            std::pair{Things::Pgen, Coord{13, 2}}, std::pair{Things::Wall, Coord{13, 1}},
                            std::pair{Things::Zaptor, Coord{12, 1}}}) {
        const Block* block = Refs::Ref->_SolidsGrid.GetThingHere(at, 2);
        ASSERT_TRUE(block) << "the bot's block at " << at.ToString();
        EXPECT_EQ(block->WhatAmI, ting);
    }
    EXPECT_FALSE(AI().IsPassive(2)) << "after the tutorial the bot plays by itself";
}

}  // namespace
}  // namespace tutorialtest
