#include <gtest/gtest.h>

#include "ZaptorFixture.h"

using namespace zaptortest;

namespace {

using Lines = std::vector<std::vector<int>>;  // each line's columns from its back end to its muzzle

class ZaptorCombinerTest : public ZaptorTest {
protected:
    static constexpr int Row = 5;

    Block& At(int x) { return *refs()._SolidsGrid.GetThingHere({x, Row}); }
    Block& Place(int x, int team = 1, Direction dir = Direction::Right) {
        return PlaceTurret({x, Row}, team, team, dir);
    }

    // Every line is contiguous with its muzzle in front, its barrels listed from the muzzle back,
    // the strength of its length on every block and a charge display only on the muzzle.
    void ExpectLines(const Lines& lines) {
        for (const auto& line : lines) {
            SCOPED_TRACE(::testing::PrintToString(line));
            Zaptor& muzzle = Turret(At(line.back()));
            const auto strength = static_cast<DamageType>(line.size() - 1);
            EXPECT_EQ(muzzle._BigLaserRole, BigLaserRole::Muzzle);
            EXPECT_EQ(muzzle._DamageType, strength);
            EXPECT_EQ(muzzle.MyMuzzle.get(), &muzzle);
            EXPECT_EQ(ChargeHoles(muzzle), Zaptor::ZaptorEngyUsageDetermine(strength));
            ASSERT_EQ(muzzle.ComponentsBehindMe.size(), line.size() - 1);
            for (std::size_t i = 0; i + 1 < line.size(); ++i) {
                Zaptor& barrel = Turret(At(line[line.size() - 2 - i]));
                EXPECT_EQ(muzzle.ComponentsBehindMe[i].get(), &barrel);
                EXPECT_EQ(barrel._BigLaserRole, BigLaserRole::Barrel);
                EXPECT_EQ(barrel._DamageType, strength);
                EXPECT_EQ(barrel.MyMuzzle.get(), &muzzle);
                EXPECT_TRUE(barrel.ComponentsBehindMe.empty());
                EXPECT_EQ(ChargeHoles(barrel), 0);
            }
        }
    }
};

struct PlacingCase {
    int max;
    std::vector<int> placed;  // columns, in the order placed; all face right
    Lines lines;
};

}  // namespace

TEST_F(ZaptorCombinerTest, PlacedTurretsCombineIntoLinesUpToTheMatchLimit) {
    const PlacingCase cases[] = {
        {1, {1, 2, 3}, {{1}, {2}, {3}}},
        {2, {1, 2, 3}, {{1, 2}, {3}}},
        // The gap: the two lines would not fit in one, so the new block fronts the one behind.
        {2, {1, 3, 2}, {{1, 2}, {3}}},
        {3, {3, 2, 1}, {{1, 2, 3}}},
        // Placed from the front backwards: the last block finds the line in front full.
        {2, {3, 2, 1}, {{1}, {2, 3}}},
        // The run of seven is cut again from its back end.
        {4, {1, 2, 3, 4, 6, 7, 5}, {{1, 2, 3, 4}, {5, 6, 7}}},
    };
    for (const PlacingCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "max " << c.max << " placed " << ::testing::PrintToString(c.placed));
        options().MaxZaptorSize = c.max;
        std::vector<Block*> placed;
        for (int x : c.placed) placed.push_back(&Place(x));
        ExpectLines(c.lines);
        for (Block* block : placed) engine::Destroy(block->gameObject());
        RunFrames(1);
        EXPECT_TRUE(ZaptorCombiner::AllZaptors.empty());
    }
}

TEST_F(ZaptorCombinerTest, ALineLosingABlockFallsApartIntoWhatIsLeft) {
    options().MaxZaptorSize = 3;
    for (const auto& [removed, lines] :
         {std::pair{2, Lines{{1}, {3}}}, std::pair{3, Lines{{1, 2}}}, std::pair{1, Lines{{2, 3}}}}) {
        SCOPED_TRACE(removed);
        Place(1), Place(2), Place(3);
        Block& gone = At(removed);
        PickUp(gone);
        ExpectLines(lines);
        EXPECT_EQ(Turret(gone)._DamageType, DamageType::OneNormal);
        EXPECT_EQ(ChargeHoles(Turret(gone)), 1);
        engine::Destroy(gone.gameObject());
        for (int x : {1, 2, 3})
            if (x != removed) engine::Destroy(At(x).gameObject());
        RunFrames(1);
    }
}

TEST_F(ZaptorCombinerTest, OnlyOneTeamsTurretsWithOneFacingCombine) {
    options().MaxZaptorSize = 4;
    Place(1, 1), Place(2, 2);                       // two teams
    Place(4, 1), Place(5, 1, Direction::Up);        // two facings
    PlaceTurret({7, Row}, 1, 1, Direction::Right);  // team mates with different owners
    PlaceTurret({8, Row}, 1, 3, Direction::Right);
    ExpectLines({{1}, {2}, {4}, {5}, {7, 8}});
}

TEST_F(ZaptorCombinerTest, PickingUpAMuzzleAndPuttingItBackRebuildsTheLineWithEmptyCharges) {
    options().MaxZaptorSize = 3;
    Place(1), Place(2);
    Block& muzzle = Place(3);
    Turret(muzzle).StoredEnergy = 5;
    Turret(At(1)).StoredEnergy = 1;
    PickUp(muzzle);
    ExpectLines({{1, 2}});
    PlaceBack(muzzle);
    ExpectLines({{1, 2, 3}});
    for (int x : {1, 2, 3}) EXPECT_EQ(Turret(At(x)).StoredEnergy, 0);
}
