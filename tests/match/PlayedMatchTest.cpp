#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "PlayedMatchFixture.h"
#include "arena/art/FigureColourers.h"
#include "arena/art/FlashFade.h"
#include "arena/art/ParticleColourer.h"
#include "engine/Time.h"
#include "match/ArenaReport.h"
#include "match/NewKruvWinLose.h"
#include "match/PlayReport.h"

namespace matchtest {
namespace {

using enum Direction;

// On the side-war arena, whose fuel node (3, 1) lies beside team 1's corner wall (3, 0), the end
// of its pipe to the bank: player 1 sells the wall and builds reactors on (3, 1) and (3, 0).
class ReactorLineTest : public PlayedMatchTest {
protected:
    void SetUp() override {
        Begin(DefaultMapType::ArenaSidewar);
        Walk(1, {Down, Down, Down, Down, Right});  // onto the fuel node (3, 1)
        Face(1, Down);
        Act(1);
        ASSERT_TRUE(P(1)._Build->AreYeHoldin()) << "the corner wall is picked up";
        Walk(1, {Left, Up, Up, Up, Up, Left});  // facing the wall shop (0, 5)
        Act(1);
        ASSERT_EQ(BaseOf(1).EnergyReserve, 16) << "the wall sold back";
        for (Coord target : {Coord(3, 1), Coord(3, 0)}) {
            Walk(1, {Up});
            Face(1, Left);  // the reactor shop (0, 6)
            Act(1);
            ASSERT_EQ(P(1)._Build->WhatAreYeHoldin(), Things::Pgen);
            Walk(1, {Down, Down, Down, Down, Down});
            while (CellOf(1).y > target.y) Walk(1, {Down});
            Walk(1, {Right});
            Act(1);
            ASSERT_TRUE(BlockAt(target)) << "a reactor stands on " << target.ToString();
            Walk(1, {Left});
            while (CellOf(1).y < 5) Walk(1, {Up});
        }
    }
};

TEST_F(ReactorLineTest, AReactorOnAPlainFuelNodeRaisesTheBasesStoredEnergyByOneEveryTwoSeconds) {
    RunFrames(FramesFor(4));  // the first balls take their slots and travel
    const int before = BaseOf(1).EnergyReserve;
    RunFrames(20 * 60);
    EXPECT_NEAR(BaseOf(1).EnergyReserve - before, 10, 1);
    EXPECT_EQ(BaseOf(2).EnergyReserve, 15) << "the other team earns nothing";

    // Teams 1 and 2, and the neutral team of the map's weak walls.
    const engine::Json teams = PlayReport::Energy()["teams"];
    ASSERT_EQ(teams.size(), 3u);
    EXPECT_EQ(teams[0]["team"], 1);
    EXPECT_EQ(teams[0]["storedEnergy"], BaseOf(1).EnergyReserve);
    EXPECT_EQ(teams[0]["activeReactors"], 1);
    EXPECT_EQ(teams[0]["netFlowToBanks"], 1) << "a plain node's reactor counts one a cycle";
    EXPECT_EQ(teams[1]["activeReactors"], 0);
    // The bases' gauges show the same flow.
    const engine::Json bases = ArenaReport::Bases();
    EXPECT_EQ(bases[0]["incomeGauge"], 1);
    EXPECT_EQ(bases[1]["incomeGauge"], 0);
}

TEST_F(ReactorLineTest, ATurretFedByTheReactorBurnsAnEnemyWallDownInTenSeconds) {
    // Player 2 buys a wall and sets it on (12, 1), in the reactor's row.
    Walk(2, {Right});
    Act(2);
    Walk(2, {Left, Left, Left, Down, Down, Down});
    Act(2);
    const engine::Handle<Block> wall = BlockAt({12, 1});
    ASSERT_TRUE(wall);
    ASSERT_EQ(wall->TeamNum, 2);

    // Player 1 buys a turret and sets it on (4, 1), beside the reactor, facing the wall.
    Walk(1, {Down});
    Face(1, Left);  // the turret shop (0, 4)
    Act(1);
    Walk(1, {Right, Right, Right, Down, Down});
    Act(1);
    Zaptor* turret = TurretAt({4, 1});
    ASSERT_TRUE(turret);
    ASSERT_EQ(BlockAt({4, 1})->Facing, Right);

    int firstShot = -1, fall = -1;
    engine::Json shownWhileFiring;
    for (int frame = 0; frame < 30 * 60 && fall < 0; ++frame) {
        RunFrames(1);
        if (firstShot < 0 && turret->zapting) firstShot = frame;
        if (frame == firstShot + 60) shownWhileFiring = PlayReport::Turrets();
        if (!wall) fall = frame;
    }
    ASSERT_GE(firstShot, 0) << "the turret never fired";
    ASSERT_GE(fall, 0) << "the wall still stands";
    EXPECT_EQ(shownWhileFiring,
              engine::Json::parse(R"([{"cell":{"x":4,"y":1},"team":1,"owner":1,"facing":"Right",
        "role":"Muzzle","strength":0,"charge":0,"shotCost":1,"firing":true,"target":{"x":12,"y":1}}])"));
    // Ten hit points at one a second, as long as the fire does not break.
    EXPECT_NEAR(fall - firstShot, 10 * 60, 3);
}

// On the default arena player 1 builds a reactor on the fuel node (6, 5) and a turret beside it
// facing the other team's base along row 5; player 2 steps out of the beam.
class BaseRaidTest : public PlayedMatchTest {
protected:
    void SetUp() override {
        Begin(DefaultMapType::Arena);
        Walk(2, {Up, Up});
        Walk(1, {Up, Left});  // facing the reactor shop (0, 6)
        Act(1);
        Walk(1, {Right, Right, Right, Right, Down});
        Face(1, Right);
        Act(1);
        ASSERT_TRUE(BlockAt({6, 5}));
        Walk(1, {Left, Left, Left, Left, Down});
        Face(1, Left);  // the turret shop (0, 4)
        Act(1);
        Walk(1, {Right, Right, Right, Right, Right, Right});
        Face(1, Up);
        Act(1);
        ASSERT_TRUE(TurretAt({7, 5}));
    }
};

TEST_F(BaseRaidTest, TheBaseFallsItsTeamDiesAndTheRoundEndsInSlowMotionScoredOnceThenARematchRestarts) {
    Zaptor* turret = TurretAt({7, 5});
    int firstShot = -1, fall = -1;
    for (int frame = 0; frame < 60 * 60 && fall < 0; ++frame) {
        RunFrames(1);
        if (firstShot < 0 && turret->zapting) firstShot = frame;
        if (BaseOf(2).Dead) fall = frame;
    }
    ASSERT_GE(firstShot, 0) << "the turret never fired";
    ASSERT_GE(fall, 0) << "the base still stands with " << BaseOf(2).HP << " hit points";
    EXPECT_NEAR(fall - firstShot, 32 * 60, 3) << "32 hit points at one a second";

    EXPECT_TRUE(P(2).IAmDead) << "the team died with its last base";
    EXPECT_FALSE(P(1).IAmDead);
    EXPECT_TRUE(match().CurrentRound.RoundOver);
    EXPECT_EQ(match().winplayer, 1);
    EXPECT_EQ(match().loseplayer, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 0.3f);
    EXPECT_EQ(input->controlling.back(), ControllingWhat::Nothing);
    EXPECT_EQ(PlayReport::Winner(), engine::Json::parse(R"({"round":1,"roundOver":true,"winningTeam":1,
        "winPlayer":1,"losePlayer":2,"scores":[{"team":1,"score":1},{"team":2,"score":0}]})"));
    EXPECT_LE(BaseOf(2).HP, 0.0f);
    for (const engine::Json& base : ArenaReport::Bases()) {
        if (base["dead"]) {
            EXPECT_EQ(base["hitPoints"], 0.0) << "the beam may overshoot, the report does not";
        }
    }

    RunFrames(FramesFor(3));
    EXPECT_EQ(match().Scores.at(1), 1) << "raised once";
    EXPECT_EQ(match().Scores.at(2), 0);
    EXPECT_FLOAT_EQ(engine::Time::timeScale, 1);
    ASSERT_TRUE(NewKruvWinLose::Instance);
    EXPECT_EQ(NewKruvWinLose::Instance->Winner->player.get(), &P(1));
    EXPECT_EQ(NewKruvWinLose::Instance->Winner->Score->text, "1");
    EXPECT_EQ(frontEnd->stings.back(), Stings::Victory);
    RunFrames(FramesFor(1));
    EXPECT_EQ(frontEnd->menus.back(), (std::pair<Menus, bool>{Menus::WinLose, false}));

    match().LocalRestartCommandGiven();  // the menu's "Again": both players are on this device
    PlayArena();
    EXPECT_EQ(match().RoundNumber, 1);
    EXPECT_TRUE(match().CurrentRound.Rematch);
    EXPECT_FALSE(match().CurrentRound.RoundOver);
    EXPECT_FALSE(P(2).IAmDead);
    EXPECT_FALSE(BaseOf(2).Dead);
    EXPECT_FLOAT_EQ(BaseOf(2).HP, 32);
    EXPECT_FALSE(TurretAt({7, 5})) << "the arena is built afresh";
    EXPECT_EQ(match().Scores.at(1), 1) << "the score carries over";
    EXPECT_EQ(PlayReport::Winner()["roundOver"], false);
    EXPECT_TRUE(PlayReport::Winner()["winPlayer"].is_null());
    PlayPastCountIn();
    EXPECT_EQ(std::count(frontEnd->stings.begin(), frontEnd->stings.end(), Stings::FoundMatch), 1)
        << "a rematch has no versus splash";
}

TEST_F(BaseRaidTest, APlayerInTheBeamDarkensAsItBurnsThenGoesInABlastOfItsColours) {
    Player& victim = P(2);
    const engine::SkeletonFigure& figure = *victim._SkeletonColourer->Mren;
    EXPECT_EQ(figure.darkColor, victim.Colour.BaseColour) << "no hue shift for the team's first body";
    victim.Pinfo->Appearance.ColorOffset = 2;  // a team mate from the second refill of the bag
    victim.SetColour();
    const ColourPalette shifted = victim.Colour.ReturnShifted(0.12f);
    EXPECT_NE(shifted.BaseColour, victim.Colour.BaseColour);
    EXPECT_EQ(figure.darkColor, shifted.BaseColour);
    EXPECT_EQ(figure.color, shifted.HighLightColour);

    Walk(2, {Down, Down});  // back into row 5, between the turret and the base
    bool darkened = false;
    for (int frame = 0; frame < 60 * 60 && !victim.IAmDead; ++frame) {
        RunFrames(1);
        const float ratio = victim._Block->HitPoints / victim._Block->StartingHitPoints;
        if (ratio < 1 && !victim.IAmDead) {
            EXPECT_EQ(figure.color, engine::Color::Lerp(engine::Color::black(), shifted.HighLightColour, ratio));
            darkened = true;
        }
    }
    ASSERT_TRUE(victim.IAmDead) << "the beam never killed player 2";
    EXPECT_TRUE(darkened);
    EXPECT_FALSE(BaseOf(2).Dead) << "the player stood in the beam's way";

    std::vector<KruvParticleColourer*> blasts = engine::FindObjectsOfType<KruvParticleColourer>();
    std::erase_if(blasts, [](const KruvParticleColourer* effect) { return effect->transform().parent(); });
    ASSERT_EQ(blasts.size(), 1u) << "beside the turret's own hit effects";
    const engine::Handle<KruvParticleColourer> blast = blasts[0];
    EXPECT_EQ(blast->ZaptorVexaColourPalette, victim.Colour) << "the player's palette, unshifted";
    EXPECT_EQ(blast->transform().position(), victim.transform().position());
    const auto flashes = engine::FindObjectsOfType<FlashFade>();
    ASSERT_EQ(flashes.size(), 1u) << "the death flash";
    EXPECT_EQ(flashes[0]->transform().position(), victim.transform().position());
    RunFrames(1);
    EXPECT_FALSE(figure.gameObject()->activeInHierarchy()) << "the art is hidden";
    EXPECT_EQ(BlockAt({14, 5}), nullptr);
    RunFrames(FramesFor(10));  // the round ends in slow motion
    EXPECT_FALSE(blast) << "the effects clear away";
    EXPECT_TRUE(engine::FindObjectsOfType<FlashFade>().empty());
}

}  // namespace
}  // namespace matchtest
