#include "core/PathFinding.h"

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <queue>
#include <unordered_set>

namespace {

// Open nodes with F at or below this bound compete on F; above it the oldest open node goes first.
constexpr float OpenBound = 1000;
constexpr std::uint32_t NoParent = UINT32_MAX;

struct SearchNode {
    Coord position;
    float F;
    float G;
    std::uint32_t parent;
};

// One search. Nodes never change once made, so the open list is a heap ordered by (F, newest
// first) for the nodes within the bound, plus a queue in creation order for the others; that takes
// the same node as a front-to-back scan of an insertion-ordered list with a running bound.
class Search {
public:
    Search(Coord start, Coord goal, const GetNeighboursForAStar& neighbours, const GetHeuristic& heuristic,
           const CustomSucessCheck& check)
        : goal_(goal), neighbours_(neighbours), heuristic_(heuristic), check_(check) {
        created_.insert(start);
        AddNode(start, 0, NoParent);
    }

    std::vector<Coord> Run() {
        for (;;) {
            const std::uint32_t taken = TakeNext();
            const SearchNode node = nodes_[taken];
            if (node.position == goal_ || (check_ && check_(ToAStarNode(taken)))) {
                std::vector<Coord> path = RouteTo(taken);
                path.push_back(goal_);
                return path;
            }
            Expand(taken);
            if (IsOpenEmpty()) {
                std::vector<Coord> path = RouteTo(taken);
                path.push_back(node.position);
                return path;
            }
        }
    }

private:
    struct LaterWins {
        const std::vector<SearchNode>* nodes;
        // True when a goes after b: higher F, or equal F and made earlier.
        bool operator()(std::uint32_t a, std::uint32_t b) const {
            const float fa = (*nodes)[a].F, fb = (*nodes)[b].F;
            return fa > fb || (fa == fb && a < b);
        }
    };

    void AddNode(Coord position, float g, std::uint32_t parent) {
        const float f = g + heuristic_(position, goal_);
        const auto index = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back({position, f, g, parent});
        if (f <= OpenBound)
            withinBound_.push(index);
        else
            beyondBound_.push_back(index);  // also NaN, which never passes the bound
    }

    std::uint32_t TakeNext() {
        if (!withinBound_.empty()) {
            const std::uint32_t index = withinBound_.top();
            withinBound_.pop();
            return index;
        }
        const std::uint32_t index = beyondBound_.front();
        beyondBound_.pop_front();
        return index;
    }

    bool IsOpenEmpty() const { return withinBound_.empty() && beyondBound_.empty(); }

    void Expand(std::uint32_t index) {
        const SearchNode node = nodes_[index];
        const Coord last = node.parent == NoParent ? node.position : nodes_[node.parent].position;
        for (const PositionAndCost& next : neighbours_(node.position, last)) {
            if (!created_.insert(next.Position).second) continue;
            AddNode(next.Position, node.G + next.TraversalCost, index);
        }
    }

    // The cells from the start to the node's parent.
    std::vector<Coord> RouteTo(std::uint32_t index) const {
        std::vector<Coord> route;
        for (std::uint32_t at = nodes_[index].parent; at != NoParent; at = nodes_[at].parent)
            route.push_back(nodes_[at].position);
        return {route.rbegin(), route.rend()};
    }

    AStarNode ToAStarNode(std::uint32_t index) const {
        const SearchNode& node = nodes_[index];
        return {node.position, node.F, node.G, RouteTo(index)};
    }

    Coord goal_;
    const GetNeighboursForAStar& neighbours_;
    const GetHeuristic& heuristic_;
    const CustomSucessCheck& check_;
    std::vector<SearchNode> nodes_;
    std::unordered_set<Coord> created_;
    std::priority_queue<std::uint32_t, std::vector<std::uint32_t>, LaterWins> withinBound_{
        LaterWins{&nodes_}};
    std::deque<std::uint32_t> beyondBound_;
};

}  // namespace

std::vector<Coord> AStarSearch::GetPathFromTo(Coord startpos, Coord gool,
                                              const GetNeighboursForAStar& getneighbs,
                                              const GetHeuristic& heuristic,
                                              const CustomSucessCheck& customcheck) {
    return Search(startpos, gool, getneighbs, heuristic, customcheck).Run();
}

float AStarSearch::ManhattanHeuristic(Coord pos, Coord goal) {
    return float(std::abs(goal.x - pos.x) + std::abs(goal.y - pos.y));
}
