/*
 * Stacks rows into centred columns and records their controls in placement order, so
 * LinkNavigation must follow the last Place to link them all.
 */
#include "input/tweak/PanelLayout.h"

#include <algorithm>

#include "engine/GameObject.h"

void PanelLayout::Start(int column) {
    // Centres the columns on the parent: two of 440 give x -220 and 220, one gives 0.
    x_ = (static_cast<float>(column) - (static_cast<float>(columns_) + 1) / 2) * columnWidth_;
    y_ = 0;
    controls_.emplace_back();
}

void PanelLayout::Place(engine::GameObject& row, float height) {
    if (controls_.empty()) Start(1);
    row.transform().SetLocalPosition({x_, y_ - height / 2, 0});
    y_ -= height;
    for (engine::Selectable* control : row.GetComponentsInChildren<engine::Selectable>())
        controls_.back().push_back(control);
}

void PanelLayout::LinkNavigation() const {
    for (std::size_t c = 0; c < controls_.size(); ++c) {
        const auto& column = controls_[c];
        for (std::size_t i = 0; i < column.size(); ++i) {
            auto& nav = column[i]->navigation;
            if (i > 0) nav.up = column[i - 1];
            if (i + 1 < column.size()) nav.down = column[i + 1];
            // A shorter neighbour is entered at its last control: index 4 beside three controls
            // leads to index 2.
            if (c > 0 && !controls_[c - 1].empty()) nav.left = controls_[c - 1][std::min(i, controls_[c - 1].size() - 1)];
            if (c + 1 < controls_.size() && !controls_[c + 1].empty())
                nav.right = controls_[c + 1][std::min(i, controls_[c + 1].size() - 1)];
        }
    }
}
