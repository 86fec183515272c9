/*
 * Checks what it costs a player to enter a cell and how those costs steer the path search. The
 * fixture puts blocks in a real grid, while the subclass of the cost class supplies zones, beams
 * and idle time from plain fields. Single cells are priced first, then whole paths are searched
 * through the same neighbour function, so a price of nothing has to act as a wall.
 */
#include "core/MovementCosts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "GridFakes.h"
#include "core/CoordRect.h"
#include "engine/World.h"

namespace {

constexpr int Me = 2, Other = 1;

// Answers the cost class's questions from public fields that a test can change between calls,
// without an arena.
class TestCosts : public MovementCosts {
public:
    using MovementCosts::MovementCosts;
    CoordRect volume{{1, 0}, {15, 11}};
    std::set<std::pair<int, int>> excluded;
    std::map<std::pair<int, int>, std::vector<BeamOwner>> beams;
    float otherStill = 0;

protected:
    bool AmIExcludedFromHere(Coord here) const override { return excluded.contains({here.x, here.y}); }
    bool IsThisWithinMapVolumes(Coord here) const override { return volume.Contains(here); }
    std::vector<BeamOwner> GetBeamsHere(Coord here) const override {
        auto found = beams.find({here.x, here.y});
        return found == beams.end() ? std::vector<BeamOwner>{} : found->second;
    }
    float HaventMovedTime(int) const override { return otherStill; }
};

class MovementCostsTest : public ::testing::Test {
protected:
    // Owner and team get the same number, so blocks of Me and Other are on different teams. The
    // block is also given its grid and cell, which it needs to take itself out when it is disabled
    // or explodes.
    FakeBlock* Place(Things kind, int owner, Coord cell) {
        auto* b = world.CreateGameObject("block")->AddComponent<FakeBlock>();
        b->WhatAmI = kind;
        b->PlayerNum = owner;
        b->TeamNum = owner;
        b->cell = cell;
        b->grid = &grid;
        grid.BuildHere(cell, *b, false);
        return b;
    }
    std::vector<Coord> PathTo(Coord from, Coord to) {
        return AStarSearch::GetPathFromTo(
            from, to, [this](Coord p, Coord last) { return costs.GetNeighbours(p, last); },
            AStarSearch::ManhattanHeuristic);
    }

    // The grid comes first because the costs are built on it and because members are destroyed in
    // reverse: it outlives the world, whose blocks point to it.
    ThingGrid grid;
    TestCosts costs{grid, Me};
    engine::World world;
};

}  // namespace

TEST_F(MovementCostsTest, CostTableInOrder) {
    Place(Things::Wall, Me, {3, 3});
    Place(Things::Wall, Other, {4, 3});
    Place(Things::Player, Other, {5, 3});
    costs.excluded.insert({6, 3});
    costs.beams[{7, 3}] = {{Other, true}};
    costs.beams[{8, 3}] = {{Me, false}};
    costs.beams[{9, 3}] = {{Me, true}, {Me, false}};
    costs.beams[{10, 3}] = {{Me, false}, {Other, false}};
    struct Case {
        Coord cell;
        std::optional<float> cost;
    };
    // An own block is passable but dear, and another owner's is closed. Two own beams cost 2
    // against 1.5 for one. Another owner's beam costs 40 with its flag set; without it the cell
    // costs 20, and an own beam beside it changes nothing.
    const Case cases[] = {{{2, 3}, 1.0f},         {{3, 3}, 100.0f},       {{4, 3}, std::nullopt},
                          {{6, 3}, std::nullopt}, {{0, 5}, std::nullopt},  // outside the playable area
                          {{7, 3}, 40.0f},        {{8, 3}, 1.5f},         {{9, 3}, 2.0f},
                          {{10, 3}, 20.0f}};
    for (const Case& c : cases) EXPECT_EQ(costs.GetTraversalDifficulty(c.cell), c.cost) << c.cell.ToString();

    // A cell holding another player gets dearer the longer that player stands still: 1 at zero,
    // 10.5 at 3 and closed at 6.5.
    costs.otherStill = 3;
    EXPECT_EQ(costs.GetTraversalDifficulty({5, 3}), 10.5f);
    costs.otherStill = 6.5f;
    EXPECT_EQ(costs.GetTraversalDifficulty({5, 3}), std::nullopt);
    costs.otherStill = 0;
    EXPECT_EQ(costs.GetTraversalDifficulty({5, 3}), 1.0f);
}

TEST_F(MovementCostsTest, SearchGoesAroundOwnBlocksAndThroughThemWhenItMust) {
    Place(Things::Wall, Me, {4, 5});
    // The straight line has 5 cells but enters the block at 100, so two more cells at about 1 each
    // are cheaper.
    EXPECT_EQ(PathTo({2, 5}, {6, 5}).size(), 7u);  // around: two extra steps
    // In a one-row corridor the own block is the only way through.
    costs.volume = CoordRect({1, 5}, {10, 1});
    EXPECT_EQ(PathTo({2, 5}, {6, 5}), (std::vector<Coord>{{2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}}));
}

TEST_F(MovementCostsTest, ExclusionZonesAndOtherBlocksAreNeverEntered) {
    costs.volume = CoordRect({1, 5}, {10, 1});
    costs.excluded.insert({4, 5});
    const std::vector<Coord> blocked = PathTo({2, 5}, {6, 5});
    // A failed search still returns a path, ending on a cell it reached, so success is judged by
    // the last cell and not by emptiness.
    EXPECT_NE(blocked.back(), Coord(6, 5));
    // With the zone gone, the block placed next is the only obstacle left.
    costs.excluded.clear();
    Place(Things::Wall, Other, {6, 5});  // a goal inside another owner's block
    EXPECT_NE(PathTo({2, 5}, {6, 5}).back(), Coord(6, 5));
}

TEST(MovementCosts, TurnCost) {
    // Arguments run from the next cell back to the previous one: from (1, 0) through (2, 0) to (3,
    // 0) is straight and free, while leaving for (2, 1) is a turn.
    EXPECT_EQ(MovementCosts::AddTurnCost({3, 0}, {2, 0}, {1, 0}), 0);
    EXPECT_FLOAT_EQ(MovementCosts::AddTurnCost({2, 1}, {2, 0}, {1, 0}), 0.1f);
}
