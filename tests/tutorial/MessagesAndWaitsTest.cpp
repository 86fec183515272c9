// The pieces the tutorials share: the restriction switches and waits, the message panel, title
// cards and the speech box, in an ordinary local match on Arena.

#include <gtest/gtest.h>

#include "TutorialFixture.h"
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/UIRichText.h"
#include "engine/World.h"
#include "match/Immobiliser.h"
#include "tutorial/ConTuteShortcuts.h"
#include "tutorial/InterTitleMan.h"
#include "tutorial/RightSideMessager.h"
#include "tutorial/Speechifier.h"

namespace tutorialtest {
namespace {

// The constructor leaves each test in a running match with the count-in over, so scripted presses
// act at once. Run and Running wrap the messager's routines: a test starts a wait, steps frames
// and asks whether it is still going.
class MessagesAndWaitsTest : public TutorialTest {
protected:
    MessagesAndWaitsTest() {
        gm().StartLocalMatch(DefaultMapType::Arena, 1);
        PlayArena();
        PlayPastCountIn();
    }
    // A routine run on the arena's messager, so that a test can see whether it has ended.
    engine::RoutineRef Run(engine::Routine routine) {
        return RightSideMessager::Instance->StartRoutine(std::move(routine));
    }
    bool Running(engine::RoutineRef ref) { return RightSideMessager::Instance->IsRunning(ref); }
};

TEST_F(MessagesAndWaitsTest, CheckBoughtStrikesOnlyTheHeldKindFromThatPlayersList) {
    // Each player gets a separate copy of the list, which is why striking the reactor for player 1
    // leaves player 2's list whole.
    Immobiliser::PlayersCanOnlyBuyThis(true, {Things::Wall, Things::Pgen});
    ASSERT_TRUE(ActOn(1, ShopOf(1, Things::Pgen)));
    EXPECT_FALSE(Immobiliser::CheckBought(1, Things::Wall)) << "holds a reactor, not a wall";
    EXPECT_TRUE(Immobiliser::CheckBought(1, Things::Pgen));
    // Player 1 still holds the reactor here. The second call fails because the first one removed
    // that kind, so a purchase is counted once and CheckBought is not a plain query.
    EXPECT_FALSE(Immobiliser::CheckBought(1, Things::Pgen)) << "no longer in the list";
    EXPECT_EQ(BuildOf(1).CanOnlyBuyThese, std::vector<Things>{Things::Wall});
    EXPECT_EQ(BuildOf(2).CanOnlyBuyThese, (std::vector<Things>{Things::Wall, Things::Pgen}));
}

TEST_F(MessagesAndWaitsTest, BlocksAreMarkedAsTheyStandAndOnlyTheFirstInASquareCounts) {
    // Marks the blocks standing at this moment and nothing later; a block placed afterwards stays
    // free until it is marked again.
    Immobiliser::RestrictAllBlocks();
    EXPECT_TRUE(BlockAt({3, 0})->Restricted);
    ASSERT_TRUE(ActOn(1, ShopOf(1, Things::Wall)));
    ASSERT_TRUE(ActOn(1, {3, 5}));
    EXPECT_FALSE(BlockAt({3, 5})->Restricted) << "placed after the marking";
    // Both the kind and the square have to match: a reactor at (3, 5) or a wall at (4, 5) does not
    // count.
    EXPECT_TRUE(Immobiliser::IsThisBlockHere(Things::Wall, {3, 5}));
    EXPECT_FALSE(Immobiliser::IsThisBlockHere(Things::Pgen, {3, 5}));
    EXPECT_FALSE(Immobiliser::IsThisBlockHere(Things::Wall, {4, 5}));
}

TEST_F(MessagesAndWaitsTest, AMessageTakesOnlyPlayerOnesNextPressAndEndsLater) {
    const engine::RoutineRef message = Run(RightSideMessager::Instance->DisplayMessage("hello"));
    RunFrames(2);
    BuildOf(2).Action();
    RunFrames(2);
    EXPECT_TRUE(Running(message)) << "player 2's press dismissed it";
    BuildOf(1).Action();
    // The press was used up by the message, so it did not also act on the square under the player.
    EXPECT_FALSE(BuildOf(1).AreYeHoldin());
    // The delay of 0.4 s is 24 frames. After 21 the routine must still run, and after 6 more, 27
    // in all, it must be over.
    RunFrames(int(RightSideOfScreenMessage::CallBackDelay * 60) - 3);
    EXPECT_TRUE(Running(message)) << "it ends 0.4 s after the press";
    RunFrames(6);
    EXPECT_FALSE(Running(message));
    EXPECT_FALSE(BuildOf(1).TuteMessageCallback);
}

TEST_F(MessagesAndWaitsTest, ReplacingWithoutAPermanentMessageShowsTheNewOneAtOnce) {
    // With nothing to delete the call reports false, and that answer decides whether a replacement
    // pauses first.
    EXPECT_FALSE(RightSideMessager::DeletePermanentMessage());
    Run(RightSideMessager::Instance->ReplacePermanentMessage("goal"));
    // No frame has run since the routine started, so the message was made in the routine's first
    // stretch, before any wait.
    EXPECT_TRUE(RightSideMessager::Instance->LastMessage);
    const engine::RoutineRef swap = Run(RightSideMessager::Instance->ReplacePermanentMessage("next"));
    EXPECT_TRUE(Running(swap)) << "a permanent message was there: 0.4 s pause";
    // Thirty frames are 0.5 s, just past the pause, so the new text is up by now.
    RunFrames(30);
    ASSERT_TRUE(RightSideMessager::Instance->LastMessage);
    EXPECT_EQ(RightSideMessager::Instance->LastMessage->GetComponent<RightSideOfScreenMessage>()->Message->text,
              "next");
}

TEST_F(MessagesAndWaitsTest, AMessagePanelGrowsToItsTextWhichWrapsAndStaysAboveTheHint) {
    const std::string lists = Constants::GetRandomString(RandomStrings::YouBuyBlocksHere);
    const std::string longLine(60, 'w');  // no spaces: stands alone however wide
    const std::string sentence =
        "This message is far longer than any line of the panel could hold, so it runs on over several lines";
    for (const std::string& text : {lists, sentence + " " + longLine}) {
        SCOPED_TRACE(text);
        engine::GameObject* object = RightSideMessager::CreatePermanentMessage(text);
        ASSERT_TRUE(object);
        const auto& message = *object->GetComponent<RightSideOfScreenMessage>();
        const engine::UIRect& label = *message.Message->GetComponent<engine::UIRect>();
        const engine::Rect panel = message.Panel->screenRect(), box = label.screenRect();
        const std::string& shown = message.Message->text;
        // Wrapping writes line breaks into the text itself, so counting them gives the number of
        // lines: three breaks make four lines, and the box must be at least four line heights
        // tall.
        const float lines = float(std::count(shown.begin(), shown.end(), '\n') + 1);
        EXPECT_GE(box.height, lines * engine::TextLineHeight(message.Message->fontSize)) << "the text fits its box";
        EXPECT_GE(box.y, panel.y + RightSideOfScreenMessage::TextMarginBottom - 0.5f) << "above the hint's row";
        EXPECT_LE(box.yMax(), panel.yMax());
        EXPECT_GE(panel.y, 0);
        for (std::size_t start = 0; start < shown.size();) {
            // For the last line find returns npos, which min turns into the text's length. The
            // next start is then one past the end and the loop stops.
            const std::size_t end = std::min(shown.find('\n', start), shown.size());
            const std::string line = shown.substr(start, end - start);
            // A word without spaces has nowhere to break, so it may stick out of the box. It must
            // still get a line to itself, or this comparison would not exempt it.
            if (line != longLine) {
                EXPECT_LE(engine::MeasureTextWidth(line, message.Message->fontSize), box.width) << line;
            }
            start = end + 1;
        }
        // Removes the panel before the next text is tried, so the two are measured apart.
        engine::Destroy(object);
    }
}

TEST_F(MessagesAndWaitsTest, ATitleCardIgnoresEarlyPressesAndAMouseClickEndsTheWaitForATap) {
    bool tapped = false;
    Tutorial().ShowInterTitle("Title", "Sub", false, [&] { tapped = true; });
    RunFrames(1);
    EXPECT_FALSE(BuildOf(1).TuteMessageCallback) << "presses in the first 0.4 s do not count";
    // With the first frame that makes 31, a little over 0.5 s, so the 0.4 s in which presses are
    // ignored has passed and the card now listens.
    RunFrames(30);
    ASSERT_TRUE(BuildOf(1).TuteMessageCallback);
    engine::Input::PressMouseButton(0);
    RunFrames(2);
    engine::Input::ReleaseMouseButton(0);
    RunFrames(4);  // the card's wait, then the callers waiting on it
    EXPECT_TRUE(tapped);
    EXPECT_FALSE(BuildOf(1).TuteMessageCallback) << "the next press acts normally";
    EXPECT_TRUE(engine::FindObjectsOfType<Intertitle>().empty());
}

TEST_F(MessagesAndWaitsTest, TheSpeechBoxTypesCharactersAndStopsWhenItsTimeIsUp) {
    Speechifier& box = *Speechifier::Instance;
    int done = 0;
    // This call has 5 s to run, so it is still going when the next Say replaces it, and its
    // callback must then not fire.
    box.Say("", false, 0, 5, [&] { ++done; });
    RunFrames(1);
    EXPECT_EQ(box.Txt->text, "") << "an empty text shows in full at once";
    box.Say("h\xc3\xa9!", false, 6, 0.1f, [&] { ++done; });
    EXPECT_EQ(box.transform().localPosition().y, Speechifier::DownY);
    EXPECT_EQ(box.Txt->text, Speechifier::PartlyTyped("h\xc3\xa9!", 0));
    RunFrames(1);
    EXPECT_EQ(box.Txt->text, Speechifier::PartlyTyped("h\xc3\xa9!", 1));
    RunFrames(1);
    // The accented letter takes two bytes in UTF-8, so the typed length goes 0, 1, 3 and skips 2.
    // Stopping at 2 would cut the letter in half and show broken text.
    EXPECT_EQ(box.Txt->text, Speechifier::PartlyTyped("h\xc3\xa9!", 3)) << "a letter, not a byte, a frame";
    // The box was given 0.1 s, or 6 frames; these ten on top of the two above take it well past
    // that.
    RunFrames(10);
    EXPECT_FALSE(box.gameObject()->activeSelf());
    EXPECT_EQ(done, 1) << "the first Say was replaced, so only the second called back";
}

TEST_F(MessagesAndWaitsTest, HLeavesTheGuidedTutorialForALocalMatchOnArena) {
    gm().StartConTute();
    PlayArena();
    engine::Input::TapKey(engine::KeyCode::H);
    // The first PlayArena loaded the guided tutorial's arena; this one loads the arena of the
    // local match that H asked for.
    PlayArena();
    EXPECT_EQ(match().MatchType, SpecialMatchType::Local);
    EXPECT_EQ(match().Map->MapType, DefaultMapType::Arena);
}

}  // namespace
}  // namespace tutorialtest
