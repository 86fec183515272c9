/*
 * Follows single energy balls from emission to arrival: their speed on and off pipes, their end at
 * an emptied cell, their colours and their reuse. Launch makes a source emit straight away,
 * without its plan or its timing, and the tests then step frames while watching the ball through a
 * handle. Delivery is read from the arrival count of a probe at the end of the path. A spent ball
 * is deactivated and kept for the next emission, so a valid handle alone does not mean that the
 * ball is still flying.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EnergyFixture.h"
#include "arena/energy/EnergyBall.h"
#include "arena/energy/EnergyBallSource.h"
#include "core/Constants.h"
#include "engine/Renderer.h"
#include "engine/RendererLines.h"

using namespace energytest;

namespace {

class BallTest : public EnergyTest {
protected:
    // Emits one ball from the source block along the cells, to the last one.
    EnergyBall* Launch(Block& source, std::vector<Coord> cells) {
        // The destination is looked up before the cells are moved into the path, since the vector
        // must not be read after that.
        Block* dest = refs()._SolidsGrid.GetThingHere(cells.back());
        EnergyBallInfo info{std::make_shared<const std::vector<Coord>>(std::move(cells)), {}, dest};
        auto& emitter = static_cast<EnergyBallSource&>(*source.Energon);
        emitter.EmitThisBall(info);
        // The search does not return parked balls, so the result is null when the ball was already
        // delivered during the emission. The last entry is taken as the new ball, which is clear
        // as long as a test flies one at a time.
        const auto balls = world.FindObjectsOfType<EnergyBall>();
        return balls.empty() ? nullptr : balls.back();
    }
    // A spent ball is parked, not freed.
    static bool InFlight(const engine::Handle<EnergyBall>& ball) { return ball && ball->gameObject()->activeSelf(); }
};

}  // namespace

TEST_F(BallTest, AOneCellPathDeliversInsideTheEmission) {
    Block& reactor = Reactor({0, 0});
    Block& target = Probe({1, 0});
    // No frame is run here: with the first cell also the last, the arrival has to be counted
    // before Launch returns.
    Launch(reactor, {{1, 0}});
    EXPECT_EQ(ProbeOf(target).arrivals, 1);
}

TEST_F(BallTest, AReactorBallAcceleratesRunsFastOnPipesAndSlowsOffThem) {
    Block& reactor = Reactor({0, 0});
    PipeRow({1, 0}, {8, 0});
    Block& target = Probe({9, 0});
    EnergyBall* ball =
        Launch(reactor, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}});
    ASSERT_NE(ball, nullptr);
    const engine::Handle<EnergyBall> handle = ball;
    EXPECT_LT(ball->speed, Constants::EnergyBallMaxSpeed);  // starting at 3 cells per second

    float fastest = 0;
    // The limit of 120 frames (2 s) ends the loop even if the ball never arrives; the arrival
    // count below then reports the failure.
    for (int frame = 0; frame < 120 && InFlight(handle); ++frame) {
        RunFrames(1);
        if (EnergyBall* live = handle.get()) fastest = std::max(fastest, live->speed);
    }
    // Exact equality shows that the acceleration ends at the pipe speed and does not overshoot it
    // in a sampled frame.
    EXPECT_EQ(fastest, Constants::EnergyBallPipeSpeed);
    EXPECT_EQ(ProbeOf(target).arrivals, 1);
}

TEST_F(BallTest, ABallStepsDownToTopSpeedOnLeavingThePipes) {
    Block& reactor = Reactor({0, 0});
    Pipe({1, 0});
    Probe({2, 0});
    Probe({3, 0});
    Probe({4, 0});
    Block& target = Probe({5, 0});
    EnergyBall* ball = Launch(reactor, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}});
    const engine::Handle<EnergyBall> handle = ball;
    bool sawPipeSpeed = false, sawTopSpeedAfter = false;
    while (InFlight(handle)) {
        RunFrames(1);
        if (EnergyBall* live = handle.get()) {
            sawPipeSpeed |= live->speed == Constants::EnergyBallPipeSpeed;
            // Top speed counts just after pipe speed has been seen, because the ball may also pass
            // through it while accelerating from the reactor.
            sawTopSpeedAfter |= sawPipeSpeed && live->speed == Constants::EnergyBallMaxSpeed;
            // Reads as an implication: a ball marked as in a pipe must run at least at top speed,
            // while one outside may be slower.
            EXPECT_TRUE(!live->inpipe || live->speed >= Constants::EnergyBallMaxSpeed);
        }
    }
    EXPECT_TRUE(sawPipeSpeed);
    EXPECT_TRUE(sawTopSpeedAfter);
    EXPECT_EQ(ProbeOf(target).arrivals, 1);
}

TEST_F(BallTest, ABallVanishesAtACellEmptiedWhileItFlew) {
    Block& reactor = Reactor({0, 0});
    Block& relay = Probe({1, 0});
    Block& target = Probe({2, 0});
    Launch(reactor, {{0, 0}, {1, 0}, {2, 0}});
    // Taken before any frame has run, so the relay's cell is already empty when the ball gets
    // there.
    PickUp(relay);
    RunFrames(120);
    EXPECT_EQ(ProbeOf(target).arrivals, 0);
    EXPECT_TRUE(world.FindObjectsOfType<EnergyBall>().empty());
}

// A ball answers its cell's block from the last frame while it stays in that cell and the grids
// stay as they were: taking the block must still end the flight on the next frame.
TEST_F(BallTest, ABallHalfWayThroughACellVanishesOnTheFrameAfterItsBlockIsTaken) {
    Block& reactor = Reactor({0, 0});
    Block& relay = Probe({1, 0});
    Probe({2, 0});
    Block& target = Probe({3, 0});
    const engine::Handle<EnergyBall> ball = Launch(reactor, {{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    auto cell = [&] { return Coord(ball->transform().position()); };
    // InFlight is tested before the position is read, so the handle is not followed once the ball
    // is gone.
    for (int frame = 0; frame < 60 && InFlight(ball) && cell() != Coord{1, 0}; ++frame) RunFrames(1);
    // One more frame inside the same cell gives the ball an answer from the previous frame to
    // reuse. The two assertions after it make sure that the ball is still flying there, as the
    // test would otherwise miss the case it is meant for.
    RunFrames(1);
    ASSERT_TRUE(InFlight(ball));
    ASSERT_EQ(cell(), (Coord{1, 0}));
    PickUp(relay);
    RunFrames(1);
    EXPECT_FALSE(InFlight(ball));
    RunFrames(60);
    EXPECT_EQ(ProbeOf(target).arrivals, 0);
}

TEST_F(BallTest, ABallCrossesBlocksOfAnyTeam) {
    MakePlayer(2, 2);
    Block& reactor = Reactor({0, 0});
    // The wall belongs to team 2 and so stands outside the reactor's team, yet the ball must pass
    // its cell.
    MakeBlock("Wall", {1, 0}, 2, 2);
    Block& target = Probe({2, 0});
    Launch(reactor, {{0, 0}, {1, 0}, {2, 0}});
    RunFrames(120);
    EXPECT_EQ(ProbeOf(target).arrivals, 1);
}

TEST_F(BallTest, ABallTakesItsTeamsHighlightAndIsWhiteForAnUnknownTeam) {
    struct Case {
        int team;
        engine::Color colour;
    };
    Block& reactor = Reactor({0, 0});
    Probe({1, 0});
    EnergyBall* ball = Launch(reactor, {{0, 0}, {1, 0}});
    ASSERT_NE(ball, nullptr);
    // A team's colour is an index into the palettes and need not equal the team number, so it is
    // read from the team list. Team 77 does not exist and gets white.
    const int teamColour = teams().Teams[1].Color;
    for (const Case c :
         {Case{1, arenatest::TestPalette(teamColour).HighLightColour}, Case{77, engine::Color::white()}}) {
        ball->SetColor(c.team);
        EXPECT_EQ(ball->Ball->material.GetColor("_Color1"), c.colour) << "team " << c.team;
        EXPECT_EQ(ball->Glew->material.GetColor("_Color0"), c.colour) << "team " << c.team;
    }
}

TEST_F(BallTest, ASpentBallIsParkedAndTheNextOneTakesItUpAfresh) {
    Block& reactor = Reactor({0, 0});
    PipeRow({1, 0}, {3, 0});
    Block& target = Probe({4, 0});
    const std::vector<Coord> path{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
    const engine::Handle<EnergyBall> first = Launch(reactor, path);
    for (int frame = 0; frame < 120 && InFlight(first); ++frame) RunFrames(1);
    ASSERT_TRUE(first);  // parked, not freed
    EXPECT_FALSE(InFlight(first));
    // The flag still holds the value from the finished flight, so it is up to the next launch to
    // reset it, along with the speed, the trail and the position checked below.
    EXPECT_TRUE(first->inpipe);
    EXPECT_TRUE(world.FindObjectsOfType<EnergyBall>().empty());

    EnergyBall* second = Launch(reactor, path);
    // The same object must come back, which proves that the parked ball was taken up and no new
    // one made.
    ASSERT_EQ(second, first.get());
    EXPECT_TRUE(InFlight(first));
    EXPECT_FALSE(second->inpipe);
    EXPECT_LT(second->speed, Constants::EnergyBallMaxSpeed);  // accelerating from the reactor again
    EXPECT_TRUE(second->Tren->points().empty());
    EXPECT_EQ(Coord(second->transform().position()), path.front());
    for (int frame = 0; frame < 120 && InFlight(first); ++frame) RunFrames(1);
    EXPECT_EQ(ProbeOf(target).arrivals, 2);
}
