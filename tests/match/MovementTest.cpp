/*
 * Drives players through the default arena and checks what steps, turns and glides leave behind. A
 * local request goes through Move, or through FreeMove for a stick, and shows in the solids grid,
 * the facing, the build cursor, the art, the messages sent and the recorded actions. After a step
 * the body's cell changes at once while the character's transform slides behind it, so checks of
 * world positions need frames to pass first. A peer's step comes in through RemoteMove and is
 * recorded here but not sent on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MatchFixture.h"
#include "arena/Block.h"
#include "arena/build/Build.h"
#include "core/Constants.h"
#include "engine/RendererFigures.h"
#include "engine/Transform.h"
#include "match/FreeMove.h"
#include "match/Immobiliser.h"
#include "match/Move.h"
#include "match/Player.h"
#include "match/GameRecorder.h"

namespace matchtest {
namespace {

// Sets a control preference for one test.
class ScopedPref {
public:
    // The old value is read in the initialiser list, before the body overwrites it. The destructor
    // puts it back even when a failed ASSERT leaves the test early.
    ScopedPref(ControlPrefs pref, float value) : pref_(pref), old_(Constants::GetControlFloat(pref)) {
        Constants::SetControlFloat(pref, value);
    }
    ~ScopedPref() { Constants::SetControlFloat(pref_, old_); }

private:
    ControlPrefs pref_;
    float old_;
};

// The on/off counterpart of ScopedPref. Two of these for the same preference have to be nested or
// follow one another, since each restores the value it found.
class ScopedSwitch {
public:
    ScopedSwitch(ControlPrefs pref, bool on) : pref_(pref), old_(Constants::GetControlBool(pref)) {
        Constants::SetControlBool(pref, on);
    }
    ~ScopedSwitch() { Constants::SetControlBool(pref_, old_); }

private:
    ControlPrefs pref_;
    bool old_;
};

// The default arena past its count-in, recording: player 1 (local, team 1) stands on (2, 5) facing
// right, player 2 (a peer's, team 2) on (14, 5) facing left. Corner walls stand on (3, 0) and
// (3, 10); team 2 is barred from x <= 4 and team 1 from x >= 12; the playable area is x 1 to 15,
// y 0 to 10.
class MovementTest : public MatchTest {
protected:
    void SetUp() override {
        gm().StartLocalMatch(DefaultMapType::Arena, 1);
        // Set before the arena loads, so that player 2 is already a peer's when the characters are
        // made.
        match().Players[1]->_LocalOrRemote = LocalOrRemote::Remote;
        PlayArena();
        PlayPastCountIn();
        // Recording starts only now, with an empty recording and an empty list of sent messages,
        // so the tests see just what they cause themselves.
        GameRecorder::Recording = true;
        GameRecorder::Instance->matchrecording = std::make_shared<MatchRecording>();
        online->sent.clear();
    }

    // The steps and turns recorded so far, by player.
    std::vector<std::pair<int, Coord>> RecordedMoves() const {
        std::vector<std::pair<int, Coord>> moves;
        for (const auto& a : GameRecorder::Instance->matchrecording->Actions)
            if (auto* move = dynamic_cast<const RecordedActionMove*>(a.get())) moves.emplace_back(move->PlayerNum, move->Position);
        return moves;
    }
    std::vector<std::pair<int, Direction>> RecordedTurns() const {
        std::vector<std::pair<int, Direction>> turns;
        for (const auto& a : GameRecorder::Instance->matchrecording->Actions)
            if (auto* turn = dynamic_cast<const RecordedActionTurn*>(a.get())) turns.emplace_back(turn->PlayerNum, turn->dir);
        return turns;
    }
    void ClearRecords() { GameRecorder::Instance->matchrecording->Actions.clear(); }

    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    Move& M(int num) { return *P(num)._Move; }
    Coord CellOf(int num) { return P(num)._Block->Position; }
    engine::Vector3 WorldPos(int num) { return P(num).transform().position(); }
    // Puts the player on the cell, facing dir, as if it had always stood there.
    void Stand(int num, Coord cell, Direction facing) {
        // The cell is held both by the grid and by the block. The grid goes first, while
        // body.Position still names the old cell. This bypasses a real step, so tests that go on
        // to build call PlaceBuildCursor afterwards.
        Block& body = *P(num)._Block;
        Refs::Ref->_SolidsGrid.MoveFromHereToThere(body.Position, cell, body);
        body.Position = cell;
        P(num).transform().SetPosition(cell.ToVec3(0));
        M(num).Facing = facing;
    }
    // Null when nothing stands on the cell.
    const Block* BodyOn(Coord cell) { return Refs::Ref->_SolidsGrid.GetThingHere(cell); }
    // Until the step's slide or the turn's pause is over.
    void Settle(int num) {
        // Gives up after 60 frames so that a player who never stops cannot hang the test. The
        // caller is not told when that happens.
        for (int i = 0; i < 60 && M(num).Moving; ++i) RunFrames(1);
    }
    void ClearSentAndRecords() {
        online->sent.clear();
        ClearRecords();
    }

    // 0.18 s is 10.8 frames, so this is 11, the first whole frame at which a step's slide is over.
    static constexpr int SlideFrames = FramesFor(0.18f);
};

TEST_F(MovementTest, AStepMovesTheBodyAtOnceAndSlidesTheCharacterAfterIt) {
    // Any value but 0 would do; it lets the check below prove that the step resets the timer.
    M(1).haventMovedTime = 5;
    M(1).LocalMove(Direction::Right);
    EXPECT_EQ(CellOf(1), Coord(3, 5));
    EXPECT_EQ(BodyOn({3, 5}), P(1)._Block.get());
    EXPECT_EQ(BodyOn({2, 5}), nullptr);
    EXPECT_EQ(online->sent, (std::vector<MatchMessage>{MoveMessage{{3, 5}}}));
    EXPECT_EQ(RecordedMoves(), (std::vector<std::pair<int, Coord>>{{1, {3, 5}}}));
    EXPECT_FLOAT_EQ(M(1).haventMovedTime, 0);

    // 11 / 2 is 5 frames, a little under half of the slide, so x is about 2.46. The 6 frames that
    // follow make 11, the very frame on which the slide ends.
    RunFrames(SlideFrames / 2);
    EXPECT_TRUE(M(1).Moving);
    EXPECT_GT(WorldPos(1).x, 2.1f);
    EXPECT_LT(WorldPos(1).x, 2.9f);
    RunFrames(SlideFrames / 2 + 1);
    EXPECT_FALSE(M(1).Moving);
    EXPECT_TRUE(M(1).FirstFreeFrame()) << "the frame the slide ended";
    EXPECT_EQ(WorldPos(1), engine::Vector3(3, 5, 0));
    RunFrames(1);
    EXPECT_FALSE(M(1).FirstFreeFrame());
}

TEST_F(MovementTest, AStepTurnsThePlayerTowardItWithoutATurnMessage) {
    M(1).LocalMove(Direction::Up);
    EXPECT_EQ(CellOf(1), Coord(2, 6));
    EXPECT_EQ(M(1).Facing, Direction::Up);
    // The move message is enough for a peer, whose RemoteMove works out the facing from the
    // destination. The recording still gets the turn as an action of its own.
    EXPECT_EQ(online->sent, (std::vector<MatchMessage>{MoveMessage{{2, 6}}}));
    EXPECT_EQ(RecordedTurns(), (std::vector<std::pair<int, Direction>>{{1, Direction::Up}}));
}

TEST_F(MovementTest, ABlockedStepTurnsTowardTheObstacleAndSendsOnlyThatTurn) {
    struct Case {
        const char* obstacle;
        Coord from, otherPlayer;
        Direction dir;
    };
    // Each obstacle is one cell from the start: the wall on (3, 10), y -1 below the area, x 12
    // where team 1 is barred, and player 2 on (3, 5).
    const Case cases[] = {
        {"a wall", {2, 10}, {14, 5}, Direction::Right},
        {"the edge of the playable area", {2, 0}, {14, 5}, Direction::Down},
        {"the other team's exclusion zone", {11, 5}, {14, 5}, Direction::Right},
        {"another player", {2, 5}, {3, 5}, Direction::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.obstacle);
        Stand(2, c.otherPlayer, Direction::Left);
        // Up differs from the directions tried here, so the blocked step always has a turn to
        // make.
        Stand(1, c.from, Direction::Up);
        ClearSentAndRecords();
        M(1).LocalMove(c.dir);
        EXPECT_EQ(CellOf(1), c.from);
        EXPECT_EQ(BodyOn(c.from), P(1)._Block.get());
        EXPECT_EQ(M(1).Facing, c.dir);
        EXPECT_FALSE(M(1).Moving) << "no slide and no pause";
        EXPECT_EQ(online->sent, (std::vector<MatchMessage>{TurnMessage{c.dir}}));
        EXPECT_EQ(RecordedTurns(), (std::vector<std::pair<int, Direction>>{{1, c.dir}}));
        EXPECT_TRUE(RecordedMoves().empty());

        M(1).LocalMove(c.dir);
        EXPECT_EQ(online->sent.size(), 1u) << "already facing the obstacle: nothing more to tell";
        EXPECT_EQ(RecordedTurns().size(), 1u);
    }
}

TEST_F(MovementTest, WithDontTurnOnMoveStepsAndBlockedStepsKeepTheFacing) {
    const ScopedSwitch keepFacing(ControlPrefs::DontTurnOnMove, true);
    M(1).LocalMove(Direction::Up);
    EXPECT_EQ(CellOf(1), Coord(2, 6));
    EXPECT_EQ(M(1).Facing, Direction::Right);
    // Row 10 is the top of the playable area, so the step up is blocked. With the preference on,
    // it causes neither a turn nor a message.
    Stand(1, {2, 10}, Direction::Right);
    M(1).LocalMove(Direction::Up);
    EXPECT_EQ(CellOf(1), Coord(2, 10));
    EXPECT_EQ(M(1).Facing, Direction::Right);
    EXPECT_EQ(online->sent, (std::vector<MatchMessage>{MoveMessage{{2, 6}}}));
    EXPECT_TRUE(RecordedTurns().empty());
}

TEST_F(MovementTest, AFrozenPlayerTurnsWithoutPauseButNeverSteps) {
    Immobiliser::ImmobilisePlayers(true);
    // The cell above is free, so it is the freeze alone that keeps the player on (2, 5).
    M(1).LocalMove(Direction::Up);
    EXPECT_EQ(CellOf(1), Coord(2, 5));
    EXPECT_EQ(M(1).Facing, Direction::Up);
    EXPECT_FALSE(M(1).Moving);
    EXPECT_EQ(online->sent, (std::vector<MatchMessage>{TurnMessage{Direction::Up}}));
}

TEST_F(MovementTest, ATurnRequestPausesSteppingForTheTurnTimeUnlessItChangesNothing) {
    // Player 1 already faces right, so this is the request that changes nothing: no pause and no
    // message.
    M(1).LocalTurn(Direction::Right);
    EXPECT_FALSE(M(1).Moving);
    EXPECT_TRUE(online->sent.empty());

    M(1).LocalTurn(Direction::Down);
    EXPECT_EQ(M(1).Facing, Direction::Down);
    EXPECT_TRUE(M(1).Moving);
    EXPECT_EQ(online->sent, (std::vector<MatchMessage>{TurnMessage{Direction::Down}}));
    // 0.22 s is 13.2 frames, for which FramesFor gives 14. After 12 frames the pause still holds,
    // and after 14 it is over.
    RunFrames(FramesFor(0.22f) - 2);
    EXPECT_TRUE(M(1).Moving);
    RunFrames(2);
    EXPECT_FALSE(M(1).Moving);
}

TEST_F(MovementTest, APeersStepSlidesAnyDistanceInOneMoveTimeAndFacesByTheXDifference) {
    struct Case {
        Coord dest;
        Direction facing;
    };
    // From (14, 5); x decides whenever it changes.
    const Case cases[] = {{{12, 7}, Direction::Left},
                          {{12, 9}, Direction::Up},
                          {{13, 8}, Direction::Right},
                          {{13, 6}, Direction::Down},
                          {{4, 6}, Direction::Left}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dest.ToString());
        M(2).RemoteMove(c.dest);
        EXPECT_EQ(CellOf(2), c.dest) << "no collision check";
        EXPECT_EQ(M(2).Facing, c.facing);
        RunFrames(SlideFrames);
        EXPECT_EQ(WorldPos(2), c.dest.ToVec3(0));
    }
    EXPECT_TRUE(online->sent.empty()) << "a peer's steps are never sent on";
    EXPECT_EQ(RecordedMoves().size(), std::size(cases)) << "but they are recorded here";
    // Player 2 faces left from the start, so the first case records no turn and the other four
    // record one each.
    EXPECT_EQ(RecordedTurns().size(), 4u) << "and so is every change of facing";

    M(2).RemoteMove(CellOf(2));
    EXPECT_EQ(M(2).Facing, Direction::Left) << "a step to the cell it stands on changes nothing";
}

TEST_F(MovementTest, TheBuildCursorStandsOnTheCellThePlayerFaces) {
    EXPECT_EQ(P(1)._Build->BuildPos, Coord(3, 5));
    EXPECT_EQ(P(2)._Build->BuildPos, Coord(13, 5)) << "a right-side player spawns facing left";
    M(1).LocalMove(Direction::Up);
    // The body is on (2, 6) as soon as the step is made, so the cursor is already at (2, 7) before
    // the slide has run.
    EXPECT_EQ(P(1)._Build->BuildPos, Coord(2, 7));
    Settle(1);
    M(1).LocalTurn(Direction::Left);
    EXPECT_EQ(P(1)._Build->BuildPos, Coord(1, 6));
}

TEST_F(MovementTest, TheArtShowsTheFacingAndTheHeldBlockAndAStepKeepsItsLoopGoing) {
    // A reference to the live figure, so each use of `shows` reads the animation and flip of that
    // moment.
    const engine::SkeletonFigure& art = *P(1).Anim.SkelAnimator;
    const auto shows = [&](const char* animation, bool flipped) {
        EXPECT_EQ(art.AnimationName(0), animation);
        EXPECT_EQ(art.flipX, flipped) << animation;
    };
    shows("side_idle", false);
    EXPECT_EQ(P(2).Anim.SkelAnimator->AnimationName(0), "side_idle");
    EXPECT_TRUE(P(2).Anim.SkelAnimator->flipX) << "a right player spawns facing left";

    struct Turn {
        Direction to;
        const char* animation;
        bool flipped;  // up and down keep the flip they find
    };
    // The order matters because of the kept flip: up comes after facing right and stays unflipped,
    // while down comes after left and stays flipped.
    for (const Turn turn : {Turn{Direction::Up, "back_idle", false}, Turn{Direction::Left, "side_idle", true},
                            Turn{Direction::Down, "front_idle", true}, Turn{Direction::Right, "side_idle", false}}) {
        M(1).LocalTurn(turn.to);
        shows(turn.animation, turn.flipped);
        Settle(1);
    }

    M(1).LocalMove(Direction::Up);
    shows("back_idle", false);  // turned toward the step at once
    RunFrames(SlideFrames / 2);
    // A loop restarted when the slide ended would have its time set back to the start, so a later
    // reading above this one shows that it ran on.
    const float halfway = art.GetTrack(0)->time;
    EXPECT_GT(halfway, 0);
    Settle(1);
    shows("back_idle", false);
    EXPECT_GT(art.GetTrack(0)->time, halfway) << "the slide's end does not restart the loop";

    // Facing left from (1, 4) puts the cursor on (0, 4), where Action picks up a turret. Holding
    // swaps the idle animations for the fire ones, while the side and the flip follow the same
    // rules as before.
    Stand(1, {1, 4}, Direction::Left);
    M(1).PlaceBuildCursor();  // on the turret shop
    P(1)._Build->Action();
    ASSERT_TRUE(P(1)._Build->AreYeHoldin());
    shows("side_fire", true);
    M(1).LocalTurn(Direction::Up);
    shows("back_fire", true);
    Settle(1);
    M(1).LocalMove(Direction::Right);  // onto (2, 4), holding through the slide
    Settle(1);
    shows("side_fire", false);
    P(1)._Build->Action();  // placed on (3, 4)
    ASSERT_FALSE(P(1)._Build->AreYeHoldin());
    shows("side_idle", false);
}

TEST_F(MovementTest, InRotateModeDirectionsTurnTheHeldTurretAndQuickRotatePlacesIt) {
    Stand(1, {1, 4}, Direction::Left);
    M(1).PlaceBuildCursor();  // on the turret shop
    P(1)._Build->Action();
    // Kept apart from the hand so that the turret can still be checked once it has been put down.
    const engine::Handle<Block> turret = P(1)._Build->inHand;
    ASSERT_TRUE(turret);
    // Open ground with the cursor on the free cell (6, 5), where the turret is placed at the end.
    Stand(1, {5, 5}, Direction::Right);
    M(1).PlaceBuildCursor();
    P(1).SetRotating(true);
    // Drops whatever the pick-up sent, so the later check for no messages covers the rotation
    // alone.
    ClearSentAndRecords();
    {
        // With quick rotate off, a step request and a turn request both turn only the turret; the
        // player keeps cell and facing. The inner scope gives the preference back before it is
        // switched on below.
        const ScopedSwitch slow(ControlPrefs::QuickRotate, false);
        M(1).LocalMove(Direction::Up);
        EXPECT_EQ(CellOf(1), Coord(5, 5));
        EXPECT_EQ(M(1).Facing, Direction::Right);
        EXPECT_EQ(turret->Facing, Direction::Up);
        EXPECT_TRUE(M(1).Moving) << "the turn's pause";
        M(1).LocalTurn(Direction::Down);
        EXPECT_EQ(turret->Facing, Direction::Down);
        EXPECT_EQ(M(1).Facing, Direction::Right);
        EXPECT_TRUE(online->sent.empty());
    }
    const ScopedSwitch quick(ControlPrefs::QuickRotate, true);
    // One direction now does both jobs: the turret turns left and is put down on (6, 5), the cell
    // the player still faces.
    M(1).LocalMove(Direction::Left);
    EXPECT_FALSE(P(1)._Build->AreYeHoldin());
    EXPECT_EQ(BodyOn({6, 5}), turret.get());
    EXPECT_EQ(turret->Facing, Direction::Left);
}

// Moves player 1 by stick instead of by steps. The world position changes in small amounts, and
// the body's cell follows once the nearest cell is another one.
class FreeMovementTest : public MovementTest {
protected:
    // One frame of the stick, with the gamepad's bounds: turn 0.05, moves from 0.2, full at 0.95.
    void Glide(engine::Vector2 stick, float magnitude, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // Called once before each frame, the way a stick held in place keeps reporting.
            P(1)._FreeMove->MoveFree(stick, magnitude, 0.05f, 0.2f, 0.95f);
            RunFrames(1);
        }
    }
};

TEST_F(FreeMovementTest, AStickBelowTheMinimumTurnsButDoesNotMove) {
    // 0.1 lies between the turning bound of 0.05 and the moving bound of 0.2, so only the facing
    // reacts.
    Glide({0, 1}, 0.1f, 5);
    EXPECT_EQ(M(1).Facing, Direction::Up);
    EXPECT_EQ(WorldPos(1), engine::Vector3(2, 5, 0));
    EXPECT_FALSE(M(1).Moving) << "a free turn has no pause";
}

TEST_F(FreeMovementTest, AFullStickCrossesOneCellPerMoveTimeAndReportsTheCellChangeOnce) {
    // A cell takes 10.8 frames. After 5 frames x is about 2.46, short of the edge at 2.5; after 10
    // it is about 2.93, which is already cell 3; after 12 it is about 3.11. The cell changes once
    // on the way, so one message and one recorded step are expected.
    Glide({1, 0}, 1, 5);
    EXPECT_EQ(CellOf(1), Coord(2, 5)) << "still short of the cell's edge";
    Glide({1, 0}, 1, SlideFrames - 6);
    EXPECT_EQ(CellOf(1), Coord(3, 5));
    EXPECT_EQ(BodyOn({3, 5}), P(1)._Block.get());
    EXPECT_LT(WorldPos(1).x, 3);
    Glide({1, 0}, 1, 2);
    EXPECT_GT(WorldPos(1).x, 3);
    EXPECT_EQ(online->sent, (std::vector<MatchMessage>{MoveMessage{{3, 5}}}));
    EXPECT_EQ(RecordedMoves(), (std::vector<std::pair<int, Coord>>{{1, {3, 5}}}));
    EXPECT_EQ(P(1)._Build->BuildPos, Coord(4, 5));
}

TEST_F(FreeMovementTest, GlidingIntoAWallStopsAtTheCentreOfTheCellBeforeIt) {
    Stand(1, {2, 10}, Direction::Right);
    // 22 frames would carry the player two cells, which leaves ample time to run up against the
    // wall on (3, 10).
    Glide({1, 0}, 1, 2 * SlideFrames);
    EXPECT_EQ(WorldPos(1), engine::Vector3(2, 10, 0));
    EXPECT_EQ(CellOf(1), Coord(2, 10));
    EXPECT_TRUE(online->sent.empty());
}

TEST_F(FreeMovementTest, AGlideThatWouldRoundIntoABlockedCornerCellIsRefused) {
    // At 0 the glide may follow the stick's diagonal, which this case needs in order to head for a
    // corner.
    const ScopedPref anyAngle(ControlPrefs::FreemoveCardinality, 0);
    Stand(1, {2, 9}, Direction::Right);
    // A full-stick frame covers about 0.093 of a cell, or 0.065 on each axis. From here that leads
    // to about (2.56, 9.56), whose nearest cell is (3, 10). The whole glide is refused, so the
    // position does not change on either axis.
    P(1).transform().SetPosition({2.49f, 9.49f, 0});
    Glide(engine::Vector2(1, 1).normalized(), 1);
    EXPECT_EQ(CellOf(1), Coord(2, 9)) << "the wall on (3, 10) is only a diagonal neighbour";
    EXPECT_EQ(WorldPos(1), engine::Vector3(2.49f, 9.49f, 0));
    EXPECT_TRUE(online->sent.empty());
}

TEST_F(FreeMovementTest, AFrozenPlayerTurnsButDoesNotGlide) {
    Immobiliser::ImmobilisePlayers(true);
    // The stick is fully pushed, so it is the freeze and not the minimum that stops the glide.
    Glide({0, -1}, 1, 5);
    EXPECT_EQ(M(1).Facing, Direction::Down);
    EXPECT_EQ(WorldPos(1), engine::Vector3(2, 5, 0));
}

}  // namespace
}  // namespace matchtest
