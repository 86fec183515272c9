#pragma once
// Where the score labels go: in a column down each side of the screen, each team on the side of
// its base. A side's height is shared out evenly among its labels, top to bottom in the order of
// their bases, and each label sits near the top of its share, so no two labels overlap however
// many teams play. A side with one label puts it at the top, as a two-team match always has
// (InMatchDisplay::ScoreInset from the side, ScoreTop from the top).

#include <vector>

#include "engine/Mathf.h"

struct ScoreSeat {
    int Team = 0;
    bool Left = true;
    float Height = 0;  // of the team's base in the world: the higher, the nearer the top
};

struct InMatchDisplayLayout {
    InMatchDisplayLayout() = delete;

    static constexpr float LabelWidth = 200;
    static constexpr float LabelHeight = 60;

    // The centre of each seat's label (canvas pixels, origin bottom left), in the seats' order.
    static std::vector<engine::Vector2> Place(const std::vector<ScoreSeat>& seats, float width, float height);
};
