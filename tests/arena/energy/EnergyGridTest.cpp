/*
 * Tests how blocks form energy grids and what those grids compute. Placing a block founds, extends
 * or merges grids, and picking one up splits or drops them; the tests check this through the
 * team's grid list, each block's own grid and the connection lines it shows. Further tests cover
 * the net flow, with and without a bank, and the periodic cycle that produces energy, serves
 * consumers and sends the surplus to the base. Tests of the cycle run frames, while changes to the
 * grids are visible without any.
 */
#include <gtest/gtest.h>

#include "EnergyFixture.h"
#include "arena/Infrastructure.h"
#include "arena/energy/EnergyLines.h"
#include "arena/energy/Pgen.h"
#include "core/Constants.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

using namespace energytest;

namespace {

using GridsTest = EnergyTest;

const EnergyLines& LinesOf(const Block& block) {
    return *block.Energon->ConnectionLines;
}

// Directions and lines are ordered differently, so the table translates between them:
// Direction::Right has the value 3 and index[3] is 1, the second line. The table depends on both
// orders and has to change with either.
bool LineOn(const Block& block, Direction dir) {
    static constexpr int index[] = {0, 2, 3, 1};  // Up, Down, Left, Right -> line order Up, Right, Down, Left
    return LinesOf(block).Lines[index[static_cast<int>(dir)]]->enabled();
}

}  // namespace

TEST_F(GridsTest, ABlockTouchingTwoGridsMergesThemIntoTheFirst) {
    Block& left = Pipe({0, 0});
    Block& right = Pipe({2, 0});
    ASSERT_EQ(grids().TheGrids.size(), 2u);
    // The left pipe was placed first, so its grid leads the list. The address is kept to show that
    // the merge extends this grid and does not build a new one.
    EnergyGrid* first = grids().TheGrids[0].get();

    Block& joint = Reactor({1, 0});

    ASSERT_EQ(grids().TheGrids.size(), 1u);
    EXPECT_EQ(grids().TheGrids[0].get(), first);
    for (const Block* block : {&left, &right, &joint}) EXPECT_EQ(GridOf(*block), first);
    EXPECT_EQ(first->Elements.size(), 3u);
    EXPECT_TRUE(LineOn(joint, Direction::Left) && LineOn(joint, Direction::Right));
}

TEST_F(GridsTest, ALoneBlockFoundsAGridOfOne) {
    Block& reactor = Reactor({5, 5});
    ASSERT_EQ(grids().TheGrids.size(), 1u);
    EXPECT_EQ(GridOf(reactor), grids().TheGrids[0].get());
    EXPECT_EQ(GridOf(reactor)->Elements.size(), 1u);
    // Connected means having a bank, not having neighbours. The role is started even though the
    // grid has none.
    EXPECT_FALSE(GridOf(reactor)->Connected());
    EXPECT_TRUE(reactor.Energon->StartedUp);
}

TEST_F(GridsTest, RemovingAJointSplitsTheGridAndRemovingTheLastElementDropsIt) {
    Block& left = Reactor({0, 0});
    Block& joint = Reactor({1, 0});
    Block& right = Pipe({2, 0});
    Block& lone = Reactor({5, 5});
    ASSERT_EQ(grids().TheGrids.size(), 2u);

    // Two grids become three: the left reactor, the right pipe and the lone reactor far away each
    // stand alone once the joint is gone.
    PickUp(joint);
    EXPECT_EQ(grids().TheGrids.size(), 3u);
    EXPECT_NE(GridOf(left), GridOf(right));
    EXPECT_EQ(GridOf(joint), nullptr);
    EXPECT_FALSE(joint.Energon->StartedUp);
    // A reactor shows a line just where it has a neighbour, so the line toward the missing joint
    // goes out.
    EXPECT_FALSE(LineOn(left, Direction::Right));
    EXPECT_TRUE(LineOn(right, Direction::Left));  // a pipe keeps its stub

    PickUp(lone);
    EXPECT_EQ(grids().TheGrids.size(), 2u);
    for (const auto& grid : grids().TheGrids) EXPECT_EQ(grid->Elements.size(), 1u);
}

TEST_F(GridsTest, AForbiddenDirectionNeitherConnectsNorShowsAStub) {
    Block& pipe = Pipe({0, 0}, {Direction::Right});
    Block& reactor = Reactor({1, 0});

    EXPECT_NE(GridOf(pipe), GridOf(reactor));
    EXPECT_FALSE(LineOn(pipe, Direction::Right));
    // A refusal by one side is enough: the reactor forbids nothing, yet it shows no line toward
    // the pipe.
    EXPECT_FALSE(LineOn(reactor, Direction::Left));
    for (Direction open : {Direction::Up, Direction::Down, Direction::Left}) EXPECT_TRUE(LineOn(pipe, open));
    EXPECT_TRUE(LinesOf(pipe).CentreCircle->enabled());  // three stubs make a junction
}

TEST_F(GridsTest, AUniversalPipeJoinsNoNetworkAndShowsEveryAllowedLine) {
    // The network is created on purpose, so that the empty grid list below shows the pipe staying
    // out of it and not the lack of a network to join.
    tinfra().CreateEnergyGridAndTeamForBaseOrBlocks(Constants::UniversalPlayerNum);
    Block& universal = Pipe({0, 0}, {Direction::Left}, Constants::UniversalPlayerNum);

    EXPECT_EQ(GridOf(universal), nullptr);
    EXPECT_TRUE(grids(Constants::UniversalPlayerNum).TheGrids.empty());
    EXPECT_EQ(LinesOf(universal).HowManyConnections(), 3);
    EXPECT_EQ(LinesOf(universal).GetNotConnected(), std::vector<Direction>{Direction::Left});
}

TEST_F(GridsTest, AnIndependentShopDoesNotConnectOnTheSideItFaces) {
    Block* shop = engine::Instantiate<Block>("IndieShop", engine::Vector3{0, 0, 0}, engine::Vector3{});
    shop->TeamNum = shop->PlayerNum = 1;
    // Set before Init, because the side that refuses connections has to be known when the block
    // joins.
    shop->Facing = Direction::Right;
    shop->Init();
    Block& faced = Reactor({1, 0});
    Block& behind = Reactor({-1, 0});

    EXPECT_NE(GridOf(*shop), GridOf(faced));
    EXPECT_EQ(GridOf(*shop), GridOf(behind));
}

TEST_F(GridsTest, ABlockOnAPipeTakesTheCellOverAndThePipeCarriesAgainOnceItLeaves) {
    PipeRow({0, 0}, {2, 0});
    // Fetched from the pipe layer, since a pipe and a solid block can share a cell and the reactor
    // is about to stand on this one.
    Block& middlePipe = *refs().PipeGrid.GetThingHere({1, 0});
    Block& reactor = Reactor({1, 0});

    EnergyGrid* grid = GridOf(reactor);
    // Still a single grid: the reactor links both outer pipes, so covering the middle one does not
    // split the row.
    ASSERT_EQ(grids().TheGrids.size(), 1u);
    EXPECT_EQ(grid->ElementAt({1, 0}), &reactor);
    EXPECT_EQ(GridOf(middlePipe), nullptr);

    PickUp(reactor);
    ASSERT_EQ(grids().TheGrids.size(), 1u);
    EXPECT_EQ(grids().TheGrids[0]->Elements.size(), 3u);
    EXPECT_EQ(grids().TheGrids[0]->ElementAt({1, 0}), &middlePipe);
}

TEST_F(GridsTest, OnlyGridsWithABankCountTowardTheBankedFlow) {
    Infrastructure& base = Base({5, 0}, 15);
    (void)base;
    // This reactor yields 3 and reaches the bank through the pipe at (2, 1) and the entry at (3,
    // 1). The loose one yields 1 and the one off any node 0, so the banked flow is 3 and the total
    // 3 + 1 + 0 = 4.
    FuelNode({1, 1}, DamageType::TwoSuper);
    PipeRow({2, 1}, {2, 1});
    Reactor({1, 1});  // on a strength-1 node, piped to the entry at (3, 1)
    FuelNode({0, 6}, DamageType::OneNormal);
    Block& loose = Reactor({0, 6});
    Reactor({0, -6});  // on no node: an element producing nothing

    EXPECT_TRUE(GridOf(*refs()._SolidsGrid.GetThingHere({1, 1}))->Connected());
    EXPECT_FALSE(GridOf(loose)->Connected());
    EXPECT_EQ(grids().GetNetEFlow(true), 3);
    EXPECT_EQ(grids().GetNetEFlow(false), 4);
}

TEST_F(GridsTest, AReactorBesideAFuelNodeIsAnElementButNoActiveReactor) {
    FuelNode({0, 0}, DamageType::ThreeMega);
    Block& beside = Reactor({1, 0});
    Block& on = Reactor({0, 0});

    EnergyGrid& grid = *GridOf(on);
    EXPECT_EQ(GridOf(beside), &grid);
    EXPECT_TRUE(grid.ActivePgens.contains({0, 0}));
    EXPECT_FALSE(grid.ActivePgens.contains({1, 0}));
    // The reactor beside the node belongs to the same grid but adds nothing: the 9 units come from
    // the one standing on the node.
    EXPECT_EQ(grid.GetNetEProduction(), 9);
    EXPECT_FALSE(static_cast<Pgen&>(*beside.Energon).glewing);
}

TEST_F(GridsTest, AMuzzleTurretCountsItsShotCostAgainstTheProduction) {
    FuelNode({0, 0}, DamageType::TwoSuper);
    Reactor({0, 0});
    auto turret = [&](Coord cell) -> Block& {
        Block* block = engine::Instantiate<Block>("Zaptor", cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = block->PlayerNum = 1;
        // The facing is set before Init so that the turret already points up when it joins; the
        // block at (1, -1) is then directly behind the one at (1, 0).
        block->SetFacing(Direction::Up);
        block->Init();
        return *block;
    };
    Block& muzzle = turret({1, 0});
    EXPECT_EQ(GridOf(muzzle)->GetNetEProduction(), 3 - 1);

    turret({1, -1});  // a barrel behind it: one line of strength 1, a shot of 3 counted once
    // Counting the shot for each of the two turrets would give 3 - 6 = -3 instead of 0.
    EXPECT_EQ(GridOf(muzzle)->GetNetEProduction(), 3 - 3);
}

TEST_F(GridsTest, TheCycleProducesFirstThenServesConsumersInElementOrder) {
    FuelNode({0, 0}, DamageType::TwoSuper);
    Reactor({0, 0});
    Block& first = Probe({1, 0}, 2);
    Block& second = Probe({2, 0}, 2);

    RunFrames(1);  // the network starts: the first cycle runs at once

    // The reactor's 3 units are there before the first consumer is asked. It takes 2, so the
    // second is offered 1 and gets less than the 2 it wants. Had the consumers come before
    // production, the first would have been offered 0.
    EXPECT_EQ(ProbeOf(first).offered, std::vector<int>{3});
    EXPECT_EQ(ProbeOf(second).offered, std::vector<int>{1});
    EXPECT_FALSE(ProbeOf(first).bankConnected);
}

struct CycleCase {
    float timeScale;
    std::size_t cycles;  // in the first 80 frames (1.33 s)
};

class CycleTest : public EnergyTest, public ::testing::WithParamInterface<CycleCase> {
protected:
    // The time scale is shared by the whole process. Restoring it in the destructor keeps it from
    // leaking into later tests, even when an assertion fails.
    ~CycleTest() override { engine::Time::timeScale = 1; }
};

TEST_P(CycleTest, TheCycleRunsEveryHalfSecondOfScaledTime) {
    engine::Time::timeScale = GetParam().timeScale;
    Block& probe = Probe({0, 0});
    RunFrames(80);
    EXPECT_EQ(ProbeOf(probe).offered.size(), GetParam().cycles);
}

// The first cycle runs at once, then one follows per 0.5 s of scaled time. 80 frames give 1.33 s
// at scale 1 (cycles at 0, 0.5 and 1), 0.67 s at 0.5 (0 and 0.5) and 0.4 s at 0.3 (0).
INSTANTIATE_TEST_SUITE_P(TimeScales, CycleTest,
                         ::testing::Values(CycleCase{1.0f, 3}, CycleCase{0.5f, 2}, CycleCase{0.3f, 1}));

struct SurplusCase {
    int reserve;
    int planned;   // balls the reactor plans toward the bank
    int leftover;  // what it still holds after the cycle
};

class SurplusTest : public EnergyTest, public ::testing::WithParamInterface<SurplusCase> {};

TEST_P(SurplusTest, SurplusGoesToTheBankOnlyWhileTheBaseHasRoom) {
    Base({5, 0}, GetParam().reserve);
    FuelNode({1, 1}, DamageType::OneNormal);
    Pipe({2, 1});
    Block& reactor = Reactor({1, 1});

    // A single frame runs just the first cycle, so the plan is read before a later cycle can
    // replace it.
    RunFrames(1);

    const auto& source = static_cast<const Pgen&>(*reactor.Energon);
    EXPECT_EQ(source.totalballs, GetParam().planned);
    EXPECT_EQ(source.MyEnergy, GetParam().leftover);
}

// The reactor makes 1 unit per cycle. A reserve of 34 has room for it, so one ball is planned and
// nothing is left; at 35 the base is full, so no ball is planned and the reactor keeps its unit.
INSTANTIATE_TEST_SUITE_P(Reserves, SurplusTest,
                         ::testing::Values(SurplusCase{34, 1, 0}, SurplusCase{35, 0, 1}));
