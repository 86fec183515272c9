/*
 * Ends a round by killing a player and checks what follows: the win and lose screen, its opening
 * animation, the menu after it, and the display of rematch votes and departures. StartMatch and
 * EndRound take a test to the moment the screen appears, and Screen and TickOf reach into it from
 * there. Much depends on timing: the screen comes three seconds after the death and the menu one
 * second later, so a vote or a leave has a different effect depending on when it arrives.
 */
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "MatchFixture.h"
#include "arena/art/MaterialColourers.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "core/services/AIPersonalities.h"
#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "match/AllCharactersForMenu.h"
#include "match/NewKruvWinLose.h"
#include "match/Player.h"
#include "match/WinLoseMenuHandler.h"

namespace matchtest {
namespace {

using MenuCall = std::pair<Menus, bool>;

// A local match on the default arena whose player 2 plays on a peer's device; the round is won by
// player 1 unless a test says otherwise.
class PostMatchTest : public MatchTest {
protected:
    void StartMatch() {
        gm().StartLocalMatch(DefaultMapType::Arena, 1);
        // With player 2 remote, a restart command given on this device votes for player 1 alone,
        // and player 2's vote has to arrive through the remote call.
        match().Players[1]->_LocalOrRemote = LocalOrRemote::Remote;
        PlayArena();
    }
    // The round's end, the slow motion's three seconds, and the screen.
    void EndRound(int loser) {
        // With one player a side this death leaves the team without players, which ends the round.
        // The screen exists only once the wait is over, so Screen and TickOf may be used only
        // after it.
        P(loser).Died();
        RunFrames(FramesFor(3));
        ASSERT_TRUE(NewKruvWinLose::Instance);
    }
    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    NewKruvWinLose& Screen() { return *NewKruvWinLose::Instance; }
    Rematch& TickOf(WinLoseAnimationParticipant& side) { return *side.RematchReady; }
};

TEST_F(PostMatchTest, EachSideShowsItsPlayersNamesBodyScoreAndColours) {
    StartMatch();
    // The records are changed when the arena already stands, so the screen has to read them at the
    // round's end; values taken at the start would fail here.
    P(1).Pinfo->Name = "Ada";
    P(1).Pinfo->Appearance.BodyNum = static_cast<int>(Characters::Sally);
    P(2).Pinfo->Name = "Bo";
    P(2).Pinfo->Appearance.BodyNum = 9;
    EndRound(2);
    WinLoseAnimationParticipant& winner = *Screen().Winner;
    WinLoseAnimationParticipant& loser = *Screen().Loser;
    EXPECT_EQ(winner.UserName->text, "Ada");
    EXPECT_EQ(winner.CharacterName->text, "Sally");
    EXPECT_EQ(winner.Score->text, "1");
    EXPECT_EQ(winner.Banner->Mesh->material.GetColor("_Color"), P(1).Colour.BaseColour);
    EXPECT_EQ(winner.Characters->Shown, Characters::Sally);
    EXPECT_TRUE(winner.Characters->Figure->enabled());
    EXPECT_EQ(winner.Characters->Figure->color, P(1).Colour.HighLightColour);
    EXPECT_EQ(winner.Characters->Figure->darkColor, P(1).Colour.BaseColour);
    EXPECT_EQ(loser.UserName->text, "Bo");
    EXPECT_EQ(loser.CharacterName->text, "ZaptorVexa") << "a body outside the list shows the first";
    EXPECT_EQ(loser.Characters->Shown, Characters::ZaptorVexa);
    EXPECT_EQ(loser.Score->text, "0");
    EXPECT_EQ(Screen().Zaptor->MainBeam->material.GetColor("_Color1"), P(1).Colour.HighLightColour)
        << "the beam takes the winner's colours";
    // The tick's object exists from the start but is inactive, which is why TickOf can be used
    // before a vote.
    EXPECT_FALSE(TickOf(winner).gameObject()->activeSelf()) << "no tick before a vote";
}

TEST_F(PostMatchTest, TheWinnerStandsLeftAndTheLoserRightOfTheArenasMiddleTheirLabelsStacked) {
    StartMatch();
    EndRound(2);
    const engine::Vector3 centre = engine::Camera::main()->gameObject()->transform().position();
    auto at = [](const engine::Handle<engine::TextMesh>& label) {
        return label->gameObject()->transform().position();
    };
    for (WinLoseAnimationParticipant* side : {Screen().Winner.get(), Screen().Loser.get()}) {
        const float x = side->gameObject()->transform().position().x;
        // Two truth values are compared: for the winner both must be true, for the loser both
        // false, so one line checks both sides.
        EXPECT_EQ(x < centre.x, side == Screen().Winner.get()) << "winner left, loser right";
        EXPECT_GT(at(side->CharacterName).y, at(side->UserName).y);
        EXPECT_GT(at(side->UserName).y, at(side->Score).y);
        // The score sits exactly below its side's own position, not merely somewhere in that half.
        EXPECT_FLOAT_EQ(at(side->Score).x, x);
    }
    EXPECT_FLOAT_EQ(Screen().gameObject()->transform().position().y, centre.y);
}

// The versus animation pins the pieces to its bones as they swing into the screen's layout.
TEST_F(PostMatchTest, AsTheScreenOpensTheCharactersRiseTheScoresPopAndTheBeamSwingsIntoPlace) {
    StartMatch();
    EndRound(2);
    // One frame lets the animation place the pieces, so the first look catches them near the start
    // of their movement.
    RunFrames(1);
    WinLoseAnimationParticipant& winner = *Screen().Winner;
    const engine::Transform& character = winner.Characters->transform();
    const engine::Transform& score = winner.Score->transform();
    const engine::Transform& beam = Screen().Zaptor->transform();
    struct Look {
        float characterY, scoreSize, beamLength, beamTurn;
    };
    // The transforms are captured by reference, so each call reads the positions of that moment.
    // DeltaAngle makes the beam's turn signed: an angle of 350 degrees reads as -10, which lets
    // the check below tell a beam under level from one above it.
    auto look = [&] {
        return Look{character.localPosition().y, score.localScale().x, beam.localScale().x,
                    engine::Mathf::DeltaAngle(0, beam.eulerAngles().z)};
    };
    const Look opening = look();
    // Sixty frames are one second on the test clock, by which time the movement must have ended.
    RunFrames(60);
    const Look rest = look();
    EXPECT_FLOAT_EQ(rest.characterY, 3.1f) << "the screen's own layout";
    EXPECT_LT(opening.characterY, rest.characterY);
    EXPECT_FLOAT_EQ(rest.scoreSize, 1);
    EXPECT_LT(opening.scoreSize, 1);
    EXPECT_FLOAT_EQ(rest.beamLength, 8);
    EXPECT_LT(opening.beamLength, rest.beamLength);
    EXPECT_NEAR(rest.beamTurn, 0, 1e-3f);
    EXPECT_LT(opening.beamTurn, -1) << "swung in from below level";
    // Half a second more must change nothing, which would catch an animation that loops or drifts
    // on. The loser's character is held to the same height.
    RunFrames(30);
    EXPECT_FLOAT_EQ(look().characterY, rest.characterY) << "at rest it stays";
    EXPECT_FLOAT_EQ(Screen().Loser->Characters->transform().localPosition().y, rest.characterY);
}

TEST_F(PostMatchTest, AComputerOpponentShowsItsPersonalityInPlaceOfANameAndBody) {
    // This match replaces StartMatch, and player 1 is the one to die so that the computer, player
    // 2, takes the winner's side.
    gm().StartAIMatch(AIPersonas::SuperBot);
    PlayArena();
    EndRound(1);
    EXPECT_EQ(Screen().Winner->player.get(), &P(2));
    EXPECT_EQ(Screen().Winner->UserName->text, "");
    EXPECT_EQ(Screen().Winner->CharacterName->text,
              AIPersonalities::GetPersonality(AIPersonas::SuperBot)->Name);
}

TEST_F(PostMatchTest, TheMenuOpensASecondOfRealTimeAfterTheScreen) {
    StartMatch();
    EndRound(2);
    // The screen is up but no menu has been asked for, so the single entry found a second later is
    // the one opened by the wait.
    EXPECT_TRUE(frontEnd->menus.empty());
    RunFrames(FramesFor(1));
    EXPECT_EQ(frontEnd->menus, (std::vector<MenuCall>{{Menus::WinLose, false}}));
    EXPECT_EQ(WinLoseMenuHandler::Instance->CurrentMenu, Menus::WinLose);
    EXPECT_FLOAT_EQ(WinLoseMenuHandler::Instance->MenuParent->transform().localScale().x, 1.17f);
}

TEST_F(PostMatchTest, ASpectatorSeesTheScreenButGetsNoMenuRows) {
    // Set before the match starts. The second half of a menu call is true for a spectator and
    // false for a player, which is the only difference from the call in the test above.
    online->spectator = true;
    StartMatch();
    EndRound(2);
    RunFrames(FramesFor(1));
    EXPECT_EQ(frontEnd->menus, (std::vector<MenuCall>{{Menus::WinLose, true}}));
}

TEST_F(PostMatchTest, RematchVotesPopTheVotersTickEveryTimeAndNothingElse) {
    StartMatch();
    // EndRound is not used here, since the vote has to fall between the death and the screen's
    // appearance.
    P(2).Died();
    match().RemoteRestartCommandGiven(2);  // before the screen: a vote, but no tick to show it
    RunFrames(FramesFor(3));
    Rematch& loserTick = TickOf(*Screen().Loser);
    // The early vote still counts towards the rematch below, but the screen does not make up for
    // it with a tick when it opens.
    EXPECT_FALSE(loserTick.gameObject()->activeSelf());

    Rematch& winnerTick = TickOf(*Screen().Winner);
    // The source is given a clip so that there is a sound for isPlaying to report.
    winnerTick.Hey->clip = std::make_shared<engine::AudioClip>("Hey", 0.5f);
    // This is the second of the two votes needed, so it both pops the winner's tick and moves the
    // match on to round 1.
    match().LocalRestartCommandGiven();
    EXPECT_EQ(match().RoundNumber, 1) << "both votes are in";
    EXPECT_TRUE(winnerTick.gameObject()->activeSelf());
    EXPECT_EQ(winnerTick.Pops, 1);
    EXPECT_TRUE(winnerTick.Hey->isPlaying());
    // The display is called directly, without a vote in the match. A player already shown as ready
    // pops again, taking the count from 1 to 2.
    NewKruvWinLose::ReadyChanged(1, RematchReadyState::Ready);
    EXPECT_EQ(winnerTick.Pops, 2) << "a second request pops and sounds again";
    NewKruvWinLose::ReadyChanged(7, RematchReadyState::Ready);  // on neither side
    EXPECT_EQ(loserTick.Pops, 0);
}

TEST_F(PostMatchTest, APeerLeavingBeforeTheMenuOpensLeavesOnlyBack) {
    StartMatch();
    EndRound(2);
    // The leave comes within the second before the menu, so the menu without a rematch opens
    // straight away and the pending one must not replace it later.
    match().PlayerDisconnected(2);
    EXPECT_EQ(frontEnd->menus, (std::vector<MenuCall>{{Menus::WinLoseQuitOnly, false}})) << "at once";
    Rematch& tick = TickOf(*Screen().Loser);
    // A leave uses the same tick object as a vote, with the text for leaving switched on and the
    // one for a ready player off.
    EXPECT_TRUE(tick.gameObject()->activeSelf());
    EXPECT_TRUE(tick.IveGoneTxt->activeSelf());
    EXPECT_FALSE(tick.RematchReadyTxt->activeSelf());

    RunFrames(FramesFor(1));
    // Only the last call is compared, so the end of the wait may ask for the same menu again but
    // not for the full one.
    EXPECT_EQ(frontEnd->menus.back(), (MenuCall{Menus::WinLoseQuitOnly, false})) << "the wait keeps it";
    EXPECT_EQ(WinLoseMenuHandler::Instance->CurrentMenu, Menus::WinLoseQuitOnly);
    EXPECT_EQ(match().Scores.at(1), 1) << "a leave changes no score";
}

TEST_F(PostMatchTest, ALeaveReportedForThisDevicesOwnPlayerChangesNoMenu) {
    StartMatch();
    EndRound(2);
    // The device now counts as player 2. The side still shows the leave, but the menu is not
    // switched as it is when a peer goes.
    online->peerId = 2;
    match().PlayerDisconnected(2);
    // No frame has run since the screen appeared, so the usual menu is not due yet and an empty
    // list shows that the leave itself opened none.
    EXPECT_TRUE(frontEnd->menus.empty());
    EXPECT_TRUE(TickOf(*Screen().Loser).IveGoneTxt->activeSelf());
}

}  // namespace
}  // namespace matchtest
