#include "match/InMatchDisplayLayout.h"

#include <algorithm>
#include <cstddef>

#include "match/InMatchDisplay.h"

std::vector<engine::Vector2> InMatchDisplayLayout::Place(const std::vector<ScoreSeat>& seats, float width,
                                                         float height) {
    std::vector<engine::Vector2> centres(seats.size());
    // On narrow screens the two columns move in so that they never meet.
    const float inset = std::min(InMatchDisplay::ScoreInset, width / 4);
    for (const bool left : {true, false}) {
        std::vector<std::size_t> side;
        for (std::size_t i = 0; i < seats.size(); ++i)
            if (seats[i].Left == left) side.push_back(i);
        // Top to bottom; level bases keep the order of their team numbers.
        std::sort(side.begin(), side.end(), [&](std::size_t a, std::size_t b) {
            if (seats[a].Height != seats[b].Height) return seats[a].Height > seats[b].Height;
            return seats[a].Team < seats[b].Team;
        });
        const float share = side.empty() ? height : height / static_cast<float>(side.size());
        const float fromTop = std::min(InMatchDisplay::ScoreTop, share / 2);
        for (std::size_t n = 0; n < side.size(); ++n)
            centres[side[n]] = {left ? inset : width - inset, height - share * static_cast<float>(n) - fromTop};
    }
    return centres;
}
