#include "core/PathFinding.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Path = std::vector<Coord>;

// Open cells in the rectangle 0..width-1 x 0..height-1, each entered at cost 1.
GetNeighboursForAStar OpenField(int width, int height) {
    return [=](Coord pos, Coord) {
        std::vector<PositionAndCost> out;
        for (Coord n : pos.VonNeumann())
            if (n.x >= 0 && n.x < width && n.y >= 0 && n.y < height) out.emplace_back(n, 1.0f);
        return out;
    };
}

// A hand-made graph: each cell lists its neighbours and their entry costs in order.
GetNeighboursForAStar Graph(std::map<Coord, std::vector<PositionAndCost>, bool (*)(Coord, Coord)> edges) {
    return [edges](Coord pos, Coord) {
        auto found = edges.find(pos);
        return found == edges.end() ? std::vector<PositionAndCost>{} : found->second;
    };
}

bool Less(Coord a, Coord b) {
    return a.x != b.x ? a.x < b.x : a.y < b.y;
}

float NoEstimate(Coord, Coord) {
    return 0;
}

const Coord S{0, 0}, A{1, 0}, B{0, 1}, G{1, 1};

}  // namespace

TEST(AStarSearch, ShortestPathOnOpenField) {
    EXPECT_EQ(AStarSearch::GetPathFromTo({2, 5}, {5, 5}, OpenField(17, 11), AStarSearch::ManhattanHeuristic),
              (Path{{2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    EXPECT_EQ(AStarSearch::GetPathFromTo({4, 4}, {4, 4}, OpenField(17, 11), AStarSearch::ManhattanHeuristic),
              (Path{{4, 4}}));
}

TEST(AStarSearch, EqualEstimatesFollowTheNodeMadeLast) {
    // A and B both reach G at the same cost; B was made after A, so its route wins and fixes G.
    auto graph = Graph({{{S, {{A, 1}, {B, 1}}}, {A, {{G, 1}}}, {B, {{G, 1}}}}, Less});
    EXPECT_EQ(AStarSearch::GetPathFromTo(S, G, graph, NoEstimate), (Path{S, B, G}));
}

TEST(AStarSearch, FirstRouteToACellFixesIt) {
    // B is reached first through a dear step; the cheaper way through A later does not replace it.
    const Coord C{2, 0};
    auto graph = Graph({{{S, {{A, 1}, {B, 50}}}, {A, {{B, 1}, {C, 100}}}, {B, {{G, 1}}}, {C, {}}}, Less});
    std::vector<float> costsSeen;
    auto check = [&](const AStarNode& node) {
        if (node.position == G) costsSeen.push_back(node.G);
        return false;
    };
    EXPECT_EQ(AStarSearch::GetPathFromTo(S, G, graph, NoEstimate, check), (Path{S, B, G}));
    EXPECT_TRUE(costsSeen.empty());  // the goal node is never handed to the check
}

TEST(AStarSearch, UnreachableGoalEndsOnLastExpandedCell) {
    const Path path =
        AStarSearch::GetPathFromTo({0, 0}, {10, 0}, OpenField(4, 1), AStarSearch::ManhattanHeuristic);
    EXPECT_EQ(path, (Path{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_NE(path.back(), Coord(10, 0));
}

TEST(AStarSearch, AboveTheBoundOldestNodeGoesFirst) {
    const Coord C{2, 0}, D{3, 0};
    auto graph = Graph({{{S, {{A, 2000}, {B, 2000}}}, {A, {{C, 1}}}, {B, {{D, 1}}}}, Less});
    std::vector<Coord> taken;
    auto check = [&](const AStarNode& node) {
        taken.push_back(node.position);
        return false;
    };
    AStarSearch::GetPathFromTo(S, {9, 9}, graph, NoEstimate, check);
    EXPECT_EQ(taken, (Path{S, A, B, C, D}));
}

TEST(AStarSearch, SuccessCheckSeesRoutesAndEndsOnTheGoal) {
    std::vector<AStarNode> seen;
    auto check = [&](const AStarNode& node) {
        seen.push_back(node);
        return node.position == Coord(3, 5);
    };
    const Path path =
        AStarSearch::GetPathFromTo({1, 5}, {9, 5}, OpenField(17, 11), AStarSearch::ManhattanHeuristic, check);
    // The route to the accepted node, then the goal rather than the node's own cell.
    EXPECT_EQ(path, (Path{{1, 5}, {2, 5}, {9, 5}}));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].position, Coord(1, 5));
    EXPECT_TRUE(seen[0].whereIcamefrom.empty());
    EXPECT_EQ(seen[0].F, 8);
    EXPECT_EQ(seen[2].whereIcamefrom, (Path{{1, 5}, {2, 5}}));
    EXPECT_EQ(seen[2].G, 2);
}
