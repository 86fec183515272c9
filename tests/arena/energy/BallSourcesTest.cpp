/*
 * Tests the sources that put energy balls on the network: reactors, bank entries and independent
 * shops, together with the fuel nodes that set a reactor's output. A request hands a source a path
 * and a count, and the source emits the balls over the following frames; the tests watch its slots
 * and counters, the balls in flight and the base's reserve. Some tests drive a lone reactor by
 * hand to isolate its slot plan, while others let the network's own cycle run. Durations are
 * counted in frames of 1/60 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "EnergyFixture.h"
#include "arena/Infrastructure.h"
#include "arena/PowerNode.h"
#include "arena/art/Wobble.h"
#include "arena/energy/EnergyBall.h"
#include "arena/energy/EnergyWell.h"
#include "arena/energy/Pgen.h"
#include "arena/energy/ShopEnergon.h"
#include "core/Tools.h"
#include "engine/Renderer.h"
#include "engine/RendererEffects.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using namespace energytest;

namespace {

EnergyPath PathOf(std::vector<Coord> cells) {
    return std::make_shared<const std::vector<Coord>>(std::move(cells));
}

class SourcesTest : public EnergyTest {
protected:
    // A reactor of a team without a network, started by hand, so that no contract cycle replaces
    // its plan.
    Pgen& LoneReactor(Coord cell, DamageType power) {
        // Team 5 has a player but no energy network, so the role is started explicitly. ClearBalls
        // then leaves the plan empty whatever the start did, and a test sees just the balls it
        // puts in.
        MakePlayer(5, 5);
        FuelNode(cell, power);
        Block& block = Reactor(cell, 5);
        auto& role = static_cast<Pgen&>(*block.Energon);
        role.Startup(block);
        role.ClearBalls();
        return role;
    }
    // Every slot of the plan holds a ball to the cell.
    static void FillPlan(Pgen& source, Coord to) {
        // Writing the slots directly bypasses RequestBalls, so totalballs has to be brought in
        // step by hand, at one ball for each of the Multiplier slots.
        for (auto& slot : source.ballsToEmit)
            slot = EnergyBallInfo{PathOf({source.GetBlock()->Position, to}), {}, {}};
        source.totalballs = source.Multiplier;
    }
    // Scaled times at which the source emitted, over the frames.
    std::vector<float> EmissionTimes(const EnergyBallSource& source, int frames) {
        // Compares the last emission time after each frame with the one seen before. An emission
        // made before the call is not counted, and several within a single frame would show as
        // one.
        std::vector<float> times;
        float last = source.TimeLastEmitted;
        for (int f = 0; f < frames; ++f) {
            RunFrames(1);
            if (source.TimeLastEmitted != last) times.push_back(last = source.TimeLastEmitted);
        }
        return times;
    }
    static std::vector<int> FilledSlots(const EnergyBallSource& source) {
        std::vector<int> filled;
        for (std::size_t i = 0; i < source.ballsToEmit.size(); ++i)
            if (source.ballsToEmit[i]) filled.push_back(static_cast<int>(i));
        return filled;
    }
};

// The multiplier is written out beside the power instead of being taken from the reactor, so the
// test's first assertion also pins the strength of each kind of node.
struct CadenceCase {
    DamageType power;
    int multiplier;
};

class CadenceTest : public SourcesTest, public ::testing::WithParamInterface<CadenceCase> {};

}  // namespace

TEST_P(CadenceTest, AFullPlanEmitsOneBallPerTurnOfItsSpacing) {
    Pgen& reactor = LoneReactor({0, 0}, GetParam().power);
    ASSERT_EQ(reactor.Multiplier, GetParam().multiplier);
    FillPlan(reactor, {1, 0});

    // 300 frames are 5 s, enough for two emissions even at the longest spacing: 2 / 1 = 2 s,
    // against 2 / 3 = 0.67 s and 2 / 9 = 0.22 s.
    const std::vector<float> times = EmissionTimes(reactor, 300);

    // With fewer than two times the loop below would compare nothing and the test would pass on no
    // evidence.
    ASSERT_GE(times.size(), 2u);
    const float spacing = 2.0f / static_cast<float>(GetParam().multiplier);
    for (std::size_t i = 1; i < times.size(); ++i)  // to the frame: a wait ends on the first frame past it
        EXPECT_NEAR(times[i] - times[i - 1], spacing, 1.0f / 60) << "turn " << i;
}

INSTANTIATE_TEST_SUITE_P(Powers, CadenceTest,
                         ::testing::Values(CadenceCase{DamageType::ThreeMega, 9},
                                           CadenceCase{DamageType::TwoSuper, 3},
                                           CadenceCase{DamageType::OneNormal, 1}));

TEST_F(SourcesTest, AnIdleReactorEmitsNothingThenStartsFromSlotZeroOnTheNextFrame) {
    Pgen& reactor = LoneReactor({0, 0}, DamageType::TwoSuper);
    // 90 frames are 1.5 s, more than two turns of the 0.67 s spacing, so the reactor is overdue
    // when its first balls appear and sends one on the very next frame.
    EXPECT_TRUE(EmissionTimes(reactor, 90).empty());

    // Slot 2 is filled before slot 0 to show that the order of filling does not decide which goes
    // first. The index ends at 1 although that slot is empty.
    reactor.ballsToEmit[2] = EnergyBallInfo{PathOf({{0, 0}, {1, 0}}), {}, {}};
    reactor.ballsToEmit[0] = reactor.ballsToEmit[2];
    reactor.totalballs = 2;
    const float now = engine::Time::timeSinceLevelLoad();
    const std::vector<float> times = EmissionTimes(reactor, 1);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_GT(times[0], now);
    EXPECT_EQ(reactor.currentBallIndex, 1);  // slot 0 went first
}

TEST_F(SourcesTest, ARequestFillsEveryOtherAttemptAndAnotherMovesPastFullSlots) {
    Pgen& reactor = LoneReactor({0, 0}, DamageType::ThreeMega);
    Block& dest = Probe({1, 0});
    EnergyGrid& grid = *GridOf(dest);

    // Nine attempts of which every other one places a ball give 5, in slots 0 to 4. The second
    // call has nine more attempts for the 4 free slots and fills them.
    reactor.RequestBalls(PathOf({{0, 0}, {1, 0}}), 9, dest, grid, {});
    EXPECT_EQ(FilledSlots(reactor), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(reactor.totalballs, 5);

    reactor.RequestBalls(PathOf({{0, 0}, {1, 0}}), 9, dest, grid, {});
    EXPECT_EQ(FilledSlots(reactor).size(), 9u);
    EXPECT_EQ(reactor.totalballs, 9);

    reactor.RequestBalls(PathOf({{0, 0}, {1, 0}}), 1, dest, grid, {});  // a full plan takes none
    EXPECT_EQ(reactor.totalballs, 9);
}

TEST_F(SourcesTest, ADestinationKeepsItsSlotFromThePreviousPlan) {
    Pgen& reactor = LoneReactor({0, 0}, DamageType::ThreeMega);
    Block& kept = Probe({1, 0});
    Block& other = Probe({0, 1});
    EnergyGrid& grid = *GridOf(kept);
    // Set by hand so that the first plan puts the kept destination in slot 4.
    reactor.nextslot = 4;
    reactor.RequestBalls(PathOf({{0, 0}, {1, 0}}), 1, kept, grid, {});
    ASSERT_EQ(FilledSlots(reactor), std::vector<int>{4});

    reactor.currentBallIndex = 4;  // the next plan starts looking at slot 4
    reactor.ClearBalls();
    // The other destination asks first, with the search starting at slot 4, yet must leave that
    // slot to the one that held it in the previous plan. Without that memory it would take slot 4
    // and the kept destination would have to move.
    reactor.RequestBalls(PathOf({{0, 0}, {0, 1}}), 1, other, grid, {});
    reactor.RequestBalls(PathOf({{0, 0}, {1, 0}}), 1, kept, grid, {});

    ASSERT_TRUE(reactor.ballsToEmit[4]);
    EXPECT_EQ(reactor.ballsToEmit[4]->LastCell(), Coord(1, 0));
    EXPECT_EQ(reactor.totalballs, 2);
}

TEST_F(SourcesTest, AReactorBesideAFuelNodeNeverEmits) {
    // The base is empty and its entry at (3, 1) is piped to the node's cell, so the reactor has a
    // bank with room. What it lacks is a place on the node itself.
    Base({5, 0}, 0);
    FuelNode({0, 1}, DamageType::ThreeMega);
    PipeRow({1, 1}, {2, 1});
    Block& reactor = Reactor({0, 2});
    Pipe({0, 1});  // the node's cell carries a pipe, not the reactor
    RunFrames(240);
    EXPECT_TRUE(world.FindObjectsOfType<EnergyBall>().empty());
    EXPECT_FALSE(static_cast<Pgen&>(*reactor.Energon).glewing);
}

TEST_F(SourcesTest, AReactorDimsItsNodeWhileItStandsOnIt) {
    Block& node = FuelNode({0, 0}, DamageType::TwoSuper);
    auto& power = *node.GetComponent<PowerNode>();
    // inUse refers to the looks picked for the node's power; the same looks are tinted when the
    // reactor arrives and turn white again when it leaves.
    EXPECT_EQ(power.inUse, power.Super);
    EXPECT_FLOAT_EQ(power.Light->range, PowerNode::superLightRange);

    Block& reactor = Reactor({0, 0});
    EXPECT_EQ(power.inUse->color, power.InUseColor);
    EXPECT_FALSE(power.Light->enabled());

    PickUp(reactor);
    EXPECT_EQ(power.inUse->color, engine::Color::white());
    EXPECT_TRUE(power.Light->enabled());
    EXPECT_EQ(static_cast<Pgen&>(*reactor.Energon).totalballs, 0);
}

TEST_F(SourcesTest, AFreeNodePulsesAtItsPowersSpeedAndStandsStillUnderAReactor) {
    const std::pair<DamageType, float> speeds[] = {{DamageType::OneNormal, Constants::DefaultWobbleSpeed},
                                                   {DamageType::TwoSuper, PowerNode::superWobbleSpeed},
                                                   {DamageType::ThreeMega, PowerNode::ultraWobbleSpeed}};
    for (const auto& [power, speed] : speeds) {
        SCOPED_TRACE(static_cast<int>(power));
        // Two cells for each step in the power's value keep one case's node and reactor from
        // touching the next.
        const Coord cell{2 * static_cast<int>(power), 0};
        const PowerNode& node = *FuelNode(cell, power).GetComponent<PowerNode>();
        const engine::Transform& looks = node.Wobbler->transform();
        float smallest = 2, largest = 0;
        for (int frame = 0; frame < 30; ++frame) {  // half a second: a whole swing at every speed
            RunFrames(1);
            const float now = looks.localScale().x;
            // The expected size is computed after the frame has run, so that it is taken at the
            // same moment as the node's own.
            EXPECT_FLOAT_EQ(now, Tools::Wobble(Constants::DefaultWobbleMagnitude, speed));
            EXPECT_EQ(looks.localScale(), engine::Vector3(now, now, now));
            smallest = std::min(smallest, now);
            largest = std::max(largest, now);
        }
        EXPECT_GE(smallest, 1.0f);
        EXPECT_LT(smallest, 1.05f);
        EXPECT_GT(largest, 1.2f);
        EXPECT_LE(largest, 1 + Constants::DefaultWobbleMagnitude);

        Block& reactor = Reactor(cell);  // back at rest the moment it is placed, and it stays
        EXPECT_EQ(looks.localScale(), engine::Vector3(1, 1, 1));
        RunFrames(10);
        EXPECT_EQ(looks.localScale(), engine::Vector3(1, 1, 1));
        PickUp(reactor);
        RunFrames(1);
        EXPECT_FLOAT_EQ(looks.localScale().x, Tools::Wobble(Constants::DefaultWobbleMagnitude, speed));
    }
}

TEST_F(SourcesTest, ABankRefusesASecondDeliveryToTheSameConsumerUntilTheFirstEnds) {
    Infrastructure& base = Base({5, 0}, 15);
    Pipe({2, 1});
    Block& consumer = Probe({1, 1});
    auto& well = static_cast<EnergyWell&>(*base.EnergyConnectionBlocks[0]->Energon);
    const EnergyPath path = PathOf({{3, 1}, {2, 1}, {1, 1}});
    // The request below is made directly, so the amount due is set by hand first.
    consumer.Energon->EnergyDueFromBank = 3;

    well.RequestBalls(path, 3, consumer, *GridOf(consumer), {});
    // Made while the first delivery is under way, this request must take nothing: the reserve goes
    // from 15 to 12, where a second payment would leave 9.
    well.RequestBalls(path, 3, consumer, *GridOf(consumer), {});
    EXPECT_EQ(base.EnergyReserve, 12);  // paid once, at once

    RunFrames(100);  // 1.67 s: the balls are in, the delivery still lasts
    EXPECT_EQ(ProbeOf(consumer).arrivals, 3);
    // The amount due is not counted down ball by ball. It still reads 3 with all three balls in,
    // and drops to 0 in one step when the delivery ends.
    EXPECT_EQ(consumer.Energon->EnergyDueFromBank, 3);
    RunFrames(10);
    EXPECT_EQ(consumer.Energon->EnergyDueFromBank, 0);
    EXPECT_TRUE(well.WaitingList.empty());
}

TEST_F(SourcesTest, AnInterruptedBankDeliveryLeavesNoConsumerWaiting) {
    Infrastructure& base = Base({5, 0}, 15);
    Pipe({2, 1});
    Block& consumer = Probe({1, 1});
    auto& well = static_cast<EnergyWell&>(*base.EnergyConnectionBlocks[0]->Energon);
    consumer.Energon->EnergyDueFromBank = 5;
    well.RequestBalls(PathOf({{3, 1}, {2, 1}, {1, 1}}), 5, consumer, *GridOf(consumer), {});
    RunFrames(20);

    // No frame runs between this call and the two checks after it, so the removal itself must
    // clear the amount due and the waiting list. A leftover amount would keep the consumer waiting
    // for energy that no longer comes.
    base.Die();  // its entries leave the grids mid-delivery

    EXPECT_EQ(consumer.Energon->EnergyDueFromBank, 0);
    EXPECT_TRUE(well.WaitingList.empty());
    RunFrames(120);
    EXPECT_LT(ProbeOf(consumer).arrivals, 5);
}

TEST_F(SourcesTest, ARefundAtAnIndependentShopReachesTheBankBallByBall) {
    Infrastructure& base = Base({5, 0}, 20);
    Block* shop = engine::Instantiate<Block>("IndieShop", engine::Vector3{1, 1, 0}, engine::Vector3{});
    shop->TeamNum = shop->PlayerNum = 1;
    // The shop faces away from the pipe because it does not connect on the side it faces. The
    // facing is set before Init, which joins the block to its grid.
    shop->Facing = Direction::Left;
    shop->Init();
    Pipe({2, 1});
    auto& role = static_cast<ShopEnergon&>(*shop->Energon);

    role.RequestBalls(PathOf({{1, 1}, {2, 1}, {3, 1}}), 5, *base.EnergyConnectionBlocks[0], *GridOf(*shop),
                      {});
    EXPECT_EQ(world.FindObjectsOfType<EnergyBall>().size(), 1u);  // the first at once
    // Three frames are 0.05 s: past the second ball at 0.035 s, short of a third at 0.07 s.
    RunFrames(3);                                                 // 0.035 s later the second
    EXPECT_EQ(world.FindObjectsOfType<EnergyBall>().size(), 2u);

    int lastReserve = base.EnergyReserve;
    for (int f = 0; f < 60; ++f) {
        RunFrames(1);
        // The balls leave 0.035 s apart, slightly more than two frames (0.033 s), so they are not
        // expected to land together; a jump above 1 would mean that one ball carried several
        // units.
        EXPECT_LE(base.EnergyReserve - lastReserve, 1) << "one unit per arriving ball";
        lastReserve = base.EnergyReserve;
    }
    EXPECT_EQ(base.EnergyReserve, 25);
}

TEST_F(SourcesTest, AFullBankStillTakesTheBallAndStaysFull) {
    Infrastructure& base = Base({5, 0}, 35);
    // The arrival is reported directly, without a ball in flight. The reserve is already at its
    // limit of 35, so the unit is not added.
    static_cast<EnergyWell&>(*base.EnergyConnectionBlocks[0]->Energon).BallArrived();
    EXPECT_EQ(base.EnergyReserve, 35);
}

// The gain is the output per 2 s times the number of such spans: 1 x 10 = 10, 3 x 5 = 15 and 9 x 3
// = 27. These stay below the full reserve of 35, so the limit does not distort the result.
struct RateCase {
    DamageType power;
    float seconds;
    int gain;  // the node's output per 2 s, over the time
};

class ReactorIncomeTest : public EnergyTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(ReactorIncomeTest, AReactorOnAFuelNodeFillsItsBaseAtItsRate) {
    Infrastructure& base = Base({5, 0}, 0);
    FuelNode({0, 1}, GetParam().power);
    PipeRow({1, 1}, {2, 1});
    Reactor({0, 1});

    // Rounded to whole frames. The tolerance below is 15 % of the gain plus 1, so an expected gain
    // of 10 accepts 7.5 to 12.5.
    RunFrames(static_cast<int>(std::lround(GetParam().seconds * 60)));

    // The first balls need a cycle or two to take up every slot and some time to travel.
    EXPECT_NEAR(base.EnergyReserve, GetParam().gain, GetParam().gain * 0.15 + 1);
}

INSTANTIATE_TEST_SUITE_P(Powers, ReactorIncomeTest,
                         ::testing::Values(RateCase{DamageType::OneNormal, 20, 10},
                                           RateCase{DamageType::TwoSuper, 10, 15},
                                           RateCase{DamageType::ThreeMega, 6, 27}));
