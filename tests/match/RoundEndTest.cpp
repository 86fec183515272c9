/*
 * Plays rounds to their end and checks what a death sets off: the score, slow motion, the sounds,
 * the post-match screen and the vote for another round. A test opens an arena, kills a player
 * through Died, reads the match state at once, and then runs three real seconds of frames where it
 * needs the result screen. The order matters, since that screen does not appear until the wait is
 * over and votes cast before the round is decided are dropped.
 */
#include <gtest/gtest.h>

#include <variant>

#include "MatchFixture.h"
#include "match/NewKruvWinLose.h"
#include "match/OldMatch.h"
#include "match/PlayBack.h"
#include "match/Player.h"
#include "match/PlayerSounds.h"

namespace matchtest {
namespace {

class RoundEndTest : public MatchTest {
protected:
    Player& PlayerNumber(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    // Turns seconds into frames at 60 a second, plus one to get past the limit: 3 seconds give 181
    // frames.
    static constexpr int RealSecondsOfFrames(float seconds) { return static_cast<int>(seconds * 60) + 1; }
};

TEST_F(RoundEndTest, ADecidedRoundScoresOnceSlowsDownAndShowsThePostMatchScreen) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    PlayerNumber(2).Died();
    EXPECT_TRUE(match().CurrentRound.RoundOver);
    EXPECT_EQ(match().Scores.at(1), 1);
    EXPECT_EQ(match().winplayer, 1);
    EXPECT_EQ(match().loseplayer, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.3f);
    EXPECT_EQ(input->controlling.back(), ControllingWhat::Nothing);

    // The winner dies during the slow motion, which must not hand team 2 a point for a round
    // already decided.
    PlayerNumber(1).Died();
    EXPECT_EQ(match().Scores.at(1), 1) << "a second death in the same round changes nothing";
    EXPECT_EQ(match().Scores.at(2), 0);

    // The wait counts real time. On game time at a scale of 0.3, these 181 frames would amount to
    // less than one second.
    RunFrames(RealSecondsOfFrames(3));
    ASSERT_TRUE(NewKruvWinLose::Instance);
    EXPECT_EQ(NewKruvWinLose::Instance->Winner->player.get(), &PlayerNumber(1));
    EXPECT_EQ(NewKruvWinLose::Instance->Loser->player.get(), &PlayerNumber(2));
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    EXPECT_EQ(frontEnd->stings, (std::vector<Stings>{Stings::FoundMatch, Stings::Victory})) << "the count-in's, then the round's";
}

TEST_F(RoundEndTest, ADeathPlaysTheDyingPlayersDeathSoundOnItsSideOnceAndNoneDuringAReplayJump) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    Player& p2 = PlayerNumber(2);
    for (const auto* source : {&p2.Buy, &p2.Sell, &p2.Hurt, &p2.Die, &p2.PlaceBlock, &p2.PickupBlock, &p2.Negatory})
        EXPECT_TRUE((*source)->clip) << "every sound of the character is audible";
    engine::AudioSource& right = *p2.Die;
    // Two missing clips would compare equal, so the next line also requires that there is one.
    ASSERT_EQ(right.clip, PlayerSounds::Get(PlayerSounds::Death));
    ASSERT_TRUE(right.clip) << "the death sound is one of the game's clips";
    EXPECT_FALSE(right.isPlaying());
    PlayerNumber(2).Died();
    EXPECT_TRUE(right.isPlaying());
    EXPECT_FLOAT_EQ(right.panStereo, 0.75f) << "heard from the right-hand player's side";
    // Stopping the source by hand makes a repeated death audible to the check: if either call
    // played the sound again, the source would be running.
    right.Stop();
    PlayerNumber(2).Died();
    PlayerNumber(2).ActualDie();
    EXPECT_FALSE(right.isPlaying()) << "a player dies once";

    PlayBack::noSFX = true;  // as while a replay jumps ahead
    PlayerNumber(1).Died();
    // The flag is static and has to be put back, or later tests would run without sounds.
    PlayBack::noSFX = false;
    EXPECT_TRUE(PlayerNumber(1).IAmDead);
    EXPECT_FALSE(PlayerNumber(1).Die->isPlaying());
}

TEST_F(RoundEndTest, ARoundWithASingleTeamEndsWithoutALoser) {
    // Practice: the opponent is a parked dummy that joins no team.
    gm().StartSearch();
    PlayArena();
    PlayerNumber(1).Died();
    EXPECT_TRUE(match().CurrentRound.RoundOver);
    // The point goes to the one team there is, although its own player died. A losing player of 0
    // means that there is none.
    EXPECT_EQ(match().Scores.at(1), 1);
    EXPECT_EQ(match().winplayer, 1);
    EXPECT_EQ(match().loseplayer, 0);

    RunFrames(RealSecondsOfFrames(3));
    ASSERT_TRUE(NewKruvWinLose::Instance);
    EXPECT_EQ(NewKruvWinLose::Instance->Winner->player.get(), &PlayerNumber(1));
    EXPECT_FALSE(NewKruvWinLose::Instance->Loser->gameObject()->activeSelf());
}

TEST_F(RoundEndTest, OnePlayAgainPressVotesForEveryLocalPlayerAndStartsTheNextRound) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    match().LocalRestartCommandGiven();
    EXPECT_EQ(match().RoundNumber, 0) << "votes before the round is over are dropped";

    PlayerNumber(2).Died();
    RunFrames(RealSecondsOfFrames(3));
    // One call stands for all players on this machine. Both are local here, so the vote is
    // complete and the round number goes from 0 to 1 at once.
    match().LocalRestartCommandGiven();
    ASSERT_FALSE(online->sent.empty());
    EXPECT_TRUE(std::holds_alternative<AnotherRoundMessage>(online->sent.back())) << "the peers hear of the vote";
    EXPECT_EQ(NewKruvWinLose::Instance->players.at(1)->RematchReady->Pops, 1);
    EXPECT_EQ(match().RoundNumber, 1);
    PlayArena();
    EXPECT_FALSE(match().CurrentRound.RoundOver);
    EXPECT_FALSE(PlayerNumber(2).IAmDead) << "the new round spawns everyone again";
}

TEST_F(RoundEndTest, ARemoteWinnerPlaysTheDefeatSting) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    // The second seat becomes remote before the arena opens. When player 1 then dies, the win
    // belongs to somebody on another machine.
    match().Players[1]->_LocalOrRemote = LocalOrRemote::Remote;
    PlayArena();
    PlayerNumber(1).Died();
    RunFrames(RealSecondsOfFrames(3));
    EXPECT_EQ(frontEnd->stings.back(), Stings::Defeat);
}

}  // namespace
}  // namespace matchtest
