/*
 * Plays matches in the arena frame by frame and checks the count-in that holds the players still:
 * when each text appears, when the players are released and what cuts it short. The timed tests
 * let PlayCountIn drive the frames and then compare the Timeline it returns, while the others step
 * the frames themselves and read the label directly. A test starts a match first, then adjusts its
 * round or players, and only then plays the arena, because the count-in begins with the arena. The
 * label can be read only while ThreeTwoOneGo::Instance exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixture.h"
#include "arena/Block.h"
#include "engine/Camera.h"
#include "engine/Transform.h"
#include "match/Move.h"
#include "match/Player.h"
#include "match/ThreeTwoOneGo.h"

namespace matchtest {
namespace {

// When the count-in showed what, in scaled seconds since it began.
struct Timeline {
    std::vector<std::pair<std::string, float>> shown;
    // Each stays at -1 when the event was never seen, which no real time can equal since times
    // count up from 0.
    float released = -1, splashGone = -1, removed = -1;

    // Gives the first time a text was shown, or -1 if it never was.
    float At(const std::string& text) const {
        for (const auto& [what, when] : shown)
            if (what == text) return when;
        return -1;
    }
};

class CountInTest : public MatchTest {
protected:
    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    bool Frozen(int num) { return P(num)._Move->Immobile; }
    // Reads through Instance without a check, so call it only while the count-in exists.
    std::string Label() { return ThreeTwoOneGo::Instance->StartMessage->text; }

    // Plays the arena just loaded until the count-in has gone, noting what it showed.
    Timeline PlayCountIn() {
        PlayArena();
        EXPECT_TRUE(Frozen(1));
        const float start = engine::Time::timeSinceLevelLoad();
        Timeline line;
        bool hadSplash = static_cast<bool>(ThreeTwoOneGo::Instance->MatchFoundOb);
        // The limit of 600 frames, ten seconds, ends the loop even if the count-in never goes;
        // removed then stays at -1.
        for (int i = 0; i < 600 && ThreeTwoOneGo::Instance; ++i) {
            RunFrames(1);
            const float now = engine::Time::timeSinceLevelLoad() - start;
            // The frame just run may have removed the count-in, so this comes before the reads of
            // its label and splash below.
            if (!ThreeTwoOneGo::Instance) {
                line.removed = now;
                break;
            }
            // Notes a text only when it differs from the last one noted, so a number that stays up
            // for many frames gives one entry with its first frame's time. Empty text, as before
            // the first number, is skipped.
            if (const std::string text = Label();
                !text.empty() && (line.shown.empty() || line.shown.back().first != text))
                line.shown.emplace_back(text, now);
            if (line.released < 0 && !Frozen(1)) line.released = now;
            // Clearing hadSplash keeps the first frame without the splash. A round that never had
            // one leaves splashGone at -1.
            if (hadSplash && !ThreeTwoOneGo::Instance->MatchFoundOb) {
                line.splashGone = now;
                hadSplash = false;
            }
        }
        return line;
    }

    // A tolerance of one and a half frames at 60 a second, 0.025 s, since an event is only seen at
    // the end of a frame.
    static constexpr float Frame = 1.5f / 60;
};

// With a sting of 0.5 s the texts come at about 0.5, 1.123, 1.755 and 2.373 s. The splash goes at
// 2.2 s, while "1" is still up, and the count-in itself a second after "GO!", at about 3.373 s.
TEST_F(CountInTest, AFirstRoundShowsTheSplashThenCountsInAfterTheStingAndReleasesThePlayersAtGo) {
    frontEnd->stingLength = 0.5f;
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    const Timeline line = PlayCountIn();
    EXPECT_EQ(frontEnd->stings, std::vector<Stings>{Stings::FoundMatch});
    EXPECT_EQ(frontEnd->musicStarts, 1);
    ASSERT_EQ(line.shown.size(), 4u);
    EXPECT_EQ(line.shown[0].first, "3");
    EXPECT_NEAR(line.At("3"), 0.5f, Frame) << "after the sting";
    // Each number ends on the first frame past its time, so only the steps are exact to a frame.
    EXPECT_NEAR(line.At("2") - line.At("3"), 0.623f, Frame);
    EXPECT_NEAR(line.At("1") - line.At("2"), 0.632f, Frame);
    EXPECT_NEAR(line.At("GO!") - line.At("1"), 0.618f, Frame);
    EXPECT_NEAR(line.released, line.At("GO!"), Frame);
    EXPECT_NEAR(line.splashGone, 2.2f, Frame) << "whatever the sting's length";
    EXPECT_NEAR(line.removed, line.At("GO!") + 1, Frame);
    EXPECT_FALSE(Frozen(2));
}

TEST_F(CountInTest, TheNumbersStandCentredOnTheFramedArenaOverEverythingInIt) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    RunFrames(FramesFor(0.1f));
    ASSERT_EQ(Label(), "3");
    const engine::TextMesh& label = *ThreeTwoOneGo::Instance->StartMessage;
    const engine::Vector3 centre = engine::Camera::main()->gameObject()->transform().position();
    const engine::Vector3 at = label.gameObject()->transform().position();
    EXPECT_FLOAT_EQ(at.x, centre.x);
    EXPECT_FLOAT_EQ(at.y, centre.y);
    // Keeps the two comparisons above from passing merely because label and camera both sit at 0.
    EXPECT_NE(centre.x, 0) << "the arena is framed away from the origin";
    EXPECT_EQ(label.anchor, engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(label.sortingLayerName, "ultraontop");
}

// The sting length of 3 s would put "3" at three seconds if a rematch waited for it; it has to
// come at one second instead.
TEST_F(CountInTest, ARematchCountsInAfterASecondWithoutSplashOrSting) {
    frontEnd->stingLength = 3;
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    match().CurrentRound.Rematch = true;
    const Timeline line = PlayCountIn();
    EXPECT_TRUE(frontEnd->stings.empty());
    EXPECT_LT(line.splashGone, 0) << "no splash was shown";
    EXPECT_NEAR(line.At("3"), 1, Frame);
    // The three steps 0.623, 0.632 and 0.618 add up to 1.873. Each may end a frame late, hence
    // three times the tolerance.
    EXPECT_NEAR(line.released, 1 + 1.873f, 3 * Frame);
}

TEST_F(CountInTest, TurningKeepsTheCountInGoingButAPeersFirstStepJumpsToGo) {
    frontEnd->stingLength = 0.5f;
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    match().Players[1]->_LocalOrRemote = LocalOrRemote::Remote;
    PlayArena();
    P(1)._Move->LocalMove(Direction::Up);
    RunFrames(FramesFor(0.5f));
    EXPECT_EQ(P(1)._Move->Facing, Direction::Up) << "a frozen player turns";
    EXPECT_EQ(P(1)._Block->Position, Coord(2, 5));
    EXPECT_EQ(Label(), "3");
    EXPECT_TRUE(Frozen(1));

    // The step arrives while "3" is showing. One frame later the label reads "GO!", player 1 is
    // free and the music has jumped, without the remaining numbers being shown.
    P(2)._Move->RemoteMove({13, 5});
    RunFrames(1);
    EXPECT_EQ(Label(), "GO!");
    EXPECT_TRUE(ThreeTwoOneGo::Instance->skipped);
    EXPECT_FALSE(Frozen(1));
    EXPECT_EQ(frontEnd->musicJumps, 1);
    // "GO!" keeps its usual second on screen after a skip, too.
    RunFrames(FramesFor(1));
    EXPECT_FALSE(ThreeTwoOneGo::Instance);
}

TEST_F(CountInTest, AStepWhileGoShowsStillSkipsTheCountIn) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    match().CurrentRound.Rematch = true;
    PlayArena();
    // "GO!" is due after about 2.873 s, some 173 frames, well before the limit of 600.
    for (int i = 0; i < 600 && Label() != "GO!"; ++i) RunFrames(1);
    ASSERT_EQ(Label(), "GO!");
    // Reaching "GO!" by the clock does not set skipped; only the step that follows does.
    EXPECT_FALSE(ThreeTwoOneGo::Instance->skipped);
    P(1)._Move->LocalMove(Direction::Up);
    RunFrames(1);
    EXPECT_TRUE(ThreeTwoOneGo::Instance->skipped);
    EXPECT_EQ(frontEnd->musicJumps, 1);
}

TEST_F(CountInTest, WithoutIntroNobodyIsEverFrozen) {
    gm().StartSearch();  // practice starts without a count-in
    PlayArena();
    EXPECT_FALSE(ThreeTwoOneGo::Instance);
    EXPECT_FALSE(Frozen(1));
    EXPECT_TRUE(frontEnd->stings.empty());
}

TEST_F(CountInTest, ATutorialMatchStaysFrozen) {
    gm().StartTutorial();
    PlayArena();
    // Five seconds is longer than the roughly 3.4 s a first round's whole count-in takes above, so
    // a count-in that was running would be gone by now.
    RunFrames(FramesFor(5));
    EXPECT_TRUE(ThreeTwoOneGo::Instance);
    EXPECT_TRUE(Frozen(1));
    EXPECT_TRUE(frontEnd->stings.empty());
}

}  // namespace
}  // namespace matchtest
