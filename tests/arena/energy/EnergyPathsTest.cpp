/*
 * Checks how a demand for energy picks the bank or reactor that answers it, and where surplus
 * energy is sent. Each test lays out a small grid, calls a ProsumerPaths request on it directly
 * and reads the bookkeeping left behind: reserves and waiting lists for banks, remaining energy
 * and planned balls for reactors. That bookkeeping changes during the call itself, so frames are
 * run only where the balls' travel or absence matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "EnergyFixture.h"
#include "arena/Infrastructure.h"
#include "arena/energy/EnergyBall.h"
#include "arena/energy/EnergyWell.h"
#include "arena/energy/Pgen.h"
#include "arena/energy/ProsumerPaths.h"

using namespace energytest;

namespace {

class PathsTest : public EnergyTest {
protected:
    // A reactor on a plain fuel node holding energy uncommitted, as after its production.
    Pgen& ChargedReactor(Coord cell, int energy) {
        FuelNode(cell, DamageType::OneNormal);
        auto& role = static_cast<Pgen&>(*Reactor(cell).Energon);
        // Throws away balls already planned, so that whatever PlannedEnds finds later comes from
        // the request under test.
        role.ClearBalls();
        role.MyEnergy = energy;
        return role;
    }
    static EnergyWell& WellAt(const Infrastructure& base, int index) {
        return static_cast<EnergyWell&>(*base.EnergyConnectionBlocks[index]->Energon);
    }
    // The destinations planned by a source, slot by slot (null for an empty slot).
    static std::vector<Coord> PlannedEnds(const EnergyBallSource& source) {
        // Empty slots are skipped, so an empty result means that nothing is planned, and an index
        // here is not a slot number.
        std::vector<Coord> ends;
        for (const auto& slot : source.ballsToEmit)
            if (slot) ends.push_back(slot->LastCell());
        return ends;
    }
};

}  // namespace

TEST_F(PathsTest, OfTwoBanksAtEqualCostTheOneReachedLastIsAskedFirst) {
    Infrastructure& base = Base({5, 0}, 15);  // entries at (3, 1) and (3, -1)
    Pipe({2, 1});
    Pipe({2, -1});
    Block& consumer = Probe({2, 0});

    // Both entries belong to the same base, so the reserve falls from 15 to 14 whichever is
    // chosen; only the waiting lists tell them apart.
    ProsumerPaths::ZaptorRequestEnergyBallsFromBank(consumer, 1, *GridOf(consumer));

    // The search takes (2, 1) and (2, -1) at equal cost, the later-made (2, -1) first, so the entry
    // above is reached last and, at equal cost with the one below, taken first.
    EXPECT_EQ(WellAt(base, 0).WaitingList.size(), 1u);
    EXPECT_TRUE(WellAt(base, 1).WaitingList.empty());
    EXPECT_EQ(base.EnergyReserve, 14);
}

TEST_F(PathsTest, ThreePipeStepsCostLessThanTwoOtherElements) {
    Block& consumer = Probe({0, 0});
    PipeRow({-1, 0}, {-3, 0});
    Pgen& viaPipes = ChargedReactor({-4, 0}, 1);  // 3 x 0.53 + 1 = 2.6 away
    Probe({1, 0});
    Probe({2, 0});
    Pgen& viaBlocks = ChargedReactor({3, 0}, 1);  // 3 away

    // Each reactor holds exactly the one unit wanted, so only the cheaper one may pay. The pipe
    // route is four steps long against three, so counting steps would choose wrongly.
    ProsumerPaths::ConsumerRequestEnergyBallsFromPgens(consumer, 1, *GridOf(consumer));

    EXPECT_EQ(viaPipes.MyEnergy, 0);
    EXPECT_EQ(PlannedEnds(viaPipes), (std::vector<Coord>{{0, 0}}));
    EXPECT_EQ(viaBlocks.MyEnergy, 1);
    EXPECT_TRUE(PlannedEnds(viaBlocks).empty());
}

TEST_F(PathsTest, ADemandTakesFromTheNearestBankThenTheNextUntilMet) {
    Infrastructure& near = Base({5, 0}, 3, 1, 0);  // entry (3, 1)
    Infrastructure& far = Base({5, 10}, 4, 1, 1);  // entry (3, 9)
    PipeRow({2, 1}, {2, 9});
    Block& consumer = Probe({1, 1});

    // Of the 5 wanted, the near bank gives all its 3 and the far one the other 2, keeping 4 - 2 =
    // 2. Each well gains one waiting entry, not one per ball.
    ProsumerPaths::ZaptorRequestEnergyBallsFromBank(consumer, 5, *GridOf(consumer));

    EXPECT_EQ(near.EnergyReserve, 0);
    EXPECT_EQ(far.EnergyReserve, 2);
    EXPECT_EQ(WellAt(near, 0).WaitingList.size(), 1u);
    EXPECT_EQ(WellAt(far, 1).WaitingList.size(), 1u);
}

TEST_F(PathsTest, SurplusSkipsFullBasesAndIsLostWhenNoBaseHasRoom) {
    Infrastructure& full = Base({5, 0}, 35, 1, 0);
    Infrastructure& roomy = Base({5, 10}, 20, 1, 1);
    PipeRow({2, 1}, {2, 9});
    Pgen& reactor = ChargedReactor({1, 1}, 1);

    ProsumerPaths::BankEnergyBalls(*reactor.GetBlock(), 1, *reactor.EGridImIn);
    EXPECT_EQ(PlannedEnds(reactor), (std::vector<Coord>{{3, 9}}));

    // With both bases at 35 there is no room left. The earlier plan is cleared first, or its ball
    // would still be found.
    roomy.EnergyReserve = 35;
    reactor.ClearBalls();
    ProsumerPaths::BankEnergyBalls(*reactor.GetBlock(), 1, *reactor.EGridImIn);
    EXPECT_TRUE(PlannedEnds(reactor).empty());
    EXPECT_EQ(full.EnergyReserve, 35);
}

TEST_F(PathsTest, ARefundWithNoBankToTakeItSendsNoBall) {
    Block* shop = engine::Instantiate<Block>("IndieShop", engine::Vector3{0, 0, 0}, engine::Vector3{});
    shop->TeamNum = shop->PlayerNum = 1;
    shop->Init();
    PipeRow({-1, 0}, {-3, 0});

    ProsumerPaths::BankEnergyBalls(*shop, 5, *GridOf(*shop));
    // Half a second gives a wrongly sent ball time to appear.
    RunFrames(30);

    EXPECT_TRUE(world.FindObjectsOfType<EnergyBall>().empty());
}

TEST_F(PathsTest, AShopPurchaseIsPaidAtOnceAndItsBallsComeToTheShop) {
    Infrastructure& base = Base({5, 0}, 15);
    Pipe({2, 1});
    Block& shop = Probe({1, 1});

    ProsumerPaths::ShopRequestEnergyBallsFromBank(shop, 5, *GridOf(shop));
    EXPECT_EQ(base.EnergyReserve, 10);

    RunFrames(60);
    EXPECT_EQ(ProbeOf(shop).arrivals, 5);
    // Checked again after the five arrivals: the price was taken at the request and must not be
    // taken a second time on delivery.
    EXPECT_EQ(base.EnergyReserve, 10);
}

TEST_F(PathsTest, ASearchSeesAnElementChangeTheDirectionsItRefuses) {
    Block& consumer = Probe({0, 0});
    Block& pipe = Pipe({1, 0});
    Pgen& reactor = ChargedReactor({2, 0}, 2);

    ProsumerPaths::ConsumerRequestEnergyBallsFromPgens(consumer, 1, *GridOf(consumer));
    EXPECT_EQ(reactor.MyEnergy, 1);

    // Changed in place with no rebuild, so the grid still lists all three elements. The reactor
    // has one unit left to give, and keeping it shows that the search reads the refusal afresh.
    pipe.Energon->DontConnectInTheseDirections = {Direction::Right};  // as a turret changing role does
    ProsumerPaths::ConsumerRequestEnergyBallsFromPgens(consumer, 1, *GridOf(consumer));
    EXPECT_EQ(reactor.MyEnergy, 1);
}
