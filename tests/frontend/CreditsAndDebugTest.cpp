/*
 * Checks the credits screens, the debug overlays and a few text and scrolling helpers. Tests
 * either call a static function and compare its result, or build components in the fixture's
 * world, run frames and read the text they show. Time passes at 60 frames a second, so waits are
 * given as frame counts. Language and build flags are shared by the whole program, and the test
 * that changes them puts them back.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "core/Prefabs.h"
#include "frontend/credits/CreditsTemplates.h"
#include "frontend/credits/Popups.h"
#include "frontend/credits/Thanks.h"
#include "frontend/debug/DebugOverlays.h"
#include "frontend/debug/LogWriter.h"
#include "frontend/debug/VisDebug.h"
#include "frontend/menus/ScrollViewElements.h"
#include "frontend/options/SetStringLanguage.h"
#include "core/Constants.h"

namespace {

// The templates are registered before a test body can spawn from them. Input is static and
// outlives the world, so it is reset after each test.
class CreditsAndDebugTest : public ::testing::Test {
protected:
    CreditsAndDebugTest() { CreditsTemplates::Register(); }
    ~CreditsAndDebugTest() override { engine::Input::Reset(); }
    engine::World world;
};

// Two straight blends meet at 0.5 in the yellow (1, 0.92, 0.016). A ratio of 0.25 is halfway from
// red to it, so green is 0.46, and 0.75 is halfway on to green, so red is 0.5 and green 0.96.
// Ratios above 1 stay at green.
TEST_F(CreditsAndDebugTest, TheColourRampRunsRedThroughYellowToGreen) {
    const struct {
        float ratio;
        engine::Color colour;
    } cases[] = {{0, {1, 0, 0, 1}},
                 {0.25f, {1, 0.46f, 0.008f, 1}},
                 {0.5f, {1, 0.92f, 0.016f, 1}},
                 {0.75f, {0.5f, 0.96f, 0.008f, 1}},
                 {1, {0, 1, 0, 1}},
                 {1.5f, {0, 1, 0, 1}}};
    for (const auto& c : cases) {
        const engine::Color got = RedToGreen::Go(c.ratio);
        EXPECT_NEAR(got.r, c.colour.r, 1e-5f) << c.ratio;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5f) << c.ratio;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5f) << c.ratio;
    }
}

TEST_F(CreditsAndDebugTest, ChangeLogItemsAreStarredLinesWithoutATrailingBreak) {
    EXPECT_EQ(LogWriter::pointsToString({"one", "two"}), "* one\n* two");
    EXPECT_EQ(LogWriter::pointsToString({}), "");
}

// A popup removes itself, so the test holds handles, which turn false once their object is gone.
// 2.5 s is 150 frames: after 60 + 92 the first is 152 frames old and gone while the second is 92
// old, and 60 more bring the second to 152.
TEST_F(CreditsAndDebugTest, PopupsShowForTwoAndAHalfSecondsEachAndMayOverlap) {
    const engine::Handle<UIMessagePopup> first(UIMessagePopup::Spawn("first"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->MessageText->text, "first");
    world.RunFrames(60);
    const engine::Handle<UIMessagePopup> second(UIMessagePopup::Spawn("second"));
    world.RunFrames(92);
    EXPECT_FALSE(first) << "gone after 2.5 s";
    EXPECT_TRUE(second);
    world.RunFrames(60);
    EXPECT_FALSE(second);
}

TEST_F(CreditsAndDebugTest, TheThanksListShowsEveryEntryThenEveryBackerByNameAlone) {
    engine::GameObject* panel = engine::Instantiate(Prefabs().ThanksPeople);
    ASSERT_TRUE(panel);
    world.RunFrames(2);
    const std::vector<OneThankRow*> rows = engine::FindObjectsOfType<OneThankRow>(true);
    // The 19 thanks take rows 0 to 18 and the backers the other 51, so a new thanks entry moves
    // both this total and the index 19 below.
    ASSERT_EQ(rows.size(), 70u);
    EXPECT_EQ(rows[0]->Name->text, ThanksPeopleMenu::AllThanks()[0].Name);
    EXPECT_TRUE(rows[0]->Description);
    EXPECT_EQ(rows[19]->Name->text, ThanksPeopleMenu::KickThank()[0]);
    EXPECT_FALSE(rows[19]->Description) << "a backer's row is a single line";
}

TEST_F(CreditsAndDebugTest, TheFrameRateShowsItsFirstAverageOneSecondAfterItIsSwitchedOn) {
    engine::GameObject* root = world.CreateGameObject("debug");
    DebugOverlays::AddTo(*root, false);
    FrameRate& counter = *engine::FindObjectOfType<FrameRate>();
    counter.Toggle();
    // One frame short of a second there is still no text; two frames later the average is shown.
    world.RunFrames(59);
    EXPECT_EQ(counter.Tmesh->text, "");
    world.RunFrames(2);
    EXPECT_EQ(counter.Tmesh->text, "60.0");
    counter.Toggle();
    EXPECT_FALSE(counter.Tmesh->enabled());
}

TEST_F(CreditsAndDebugTest, TheDebugLineDropsMessagesWhileOff) {
    VisualDebugger& line = *VisualDebugger::AddTo(*world.CreateGameObject("ui"));
    // A message sent while the line is off is lost, not kept for later: it does not turn up in the
    // text once the line is on.
    VisDebug::SetTxt("dropped");
    EXPECT_EQ(line.Txt->text, "");
    line.IAmOn = true;
    VisDebug::SetTxt("one");
    VisDebug::AppendTxt("two");
    EXPECT_EQ(line.Txt->text, "one||two");
}

}  // namespace

namespace {

TEST_F(CreditsAndDebugTest, ASceneLabelTakesItsTextInTheCurrentLanguageAndItsEventModeKeyOnlyInNewEventMode) {
    auto* label = world.CreateGameObject("label")->AddComponent<SetStringLanguage>();
    label->Txt = label->gameObject()->AddComponent<engine::Text>();
    label->WhatString = RandomStrings::Back;
    label->WhatStringNewEventMode = RandomStrings::Again;
    label->NewEventModeSpecialCase = true;
    Constants::Language = Languages::French;
    world.RunFrame();
    EXPECT_EQ(label->Txt->text, "Retour");
    // The label has had its special case set all along, yet showed the ordinary text while these
    // flags were off. GetMsg is asked directly, so no further frame is needed.
    Constants::DemoBuild = Constants::NewDemoBuild = true;
    EXPECT_EQ(label->GetMsg(), "Rejouer");
    // The checks above are EXPECTs, which carry on after a failure, so these resets are reached
    // and later tests start in English with the flags off.
    Constants::DemoBuild = Constants::NewDemoBuild = false;
    Constants::Language = Languages::English;
}

}  // namespace

namespace {

TEST(ScrollViewElementsTest, TheSelectedEntryOfAListScrollsIntoView) {
    // A 1000 px list in a 400 px window, entries 50 px tall.
    EXPECT_FLOAT_EQ(GotoScrollViewElement::PositionFor(-25, 50, 400, 1000), 1) << "the top entry: the top";
    EXPECT_FLOAT_EQ(GotoScrollViewElement::PositionFor(-975, 50, 400, 1000), 0) << "the last entry: the bottom";
    // Position 1 is the top and 0 the bottom, with 600 px to scroll. At 0.5 the window covers 300
    // to 700 px down the list, and the entry centred at 675 ends exactly at its lower edge.
    EXPECT_FLOAT_EQ(GotoScrollViewElement::PositionFor(-675, 50, 400, 1000), 0.5f);
    // Here the scrolling distance is 400 - 400 = 0, which has to give a plain 0 and not the result
    // of a division by zero.
    EXPECT_FLOAT_EQ(GotoScrollViewElement::PositionFor(-25, 50, 400, 400), 0) << "a list that fits";
}

}  // namespace
