#pragma once
// The score labels of a match: when the arena starts, the label of team n (at index n - 1) shows
// how many rounds that team has won. The lobby's score table counts when there is one, else the
// current match's own; a team without a label is not shown. Labels take their team's colour.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class DisplayScore : public engine::Component {
public:
    std::vector<engine::Handle<engine::Text>> Scores;

    // Shows the current scores now (also what Start does).
    void ShowScores();

protected:
    void Start() override { ShowScores(); }
};
