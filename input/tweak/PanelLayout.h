#pragma once
// Lays rows out down the columns of a panel, in canvas pixels below the parent's point, and links
// their controls for keyboard and pad navigation: up and down within a column, left and right to
// the same row of the next column.

#include <vector>

#include "engine/Transform.h"
#include "engine/UISelectables.h"

class PanelLayout {
public:
    static constexpr float Column = 440;

    explicit PanelLayout(engine::Transform& parent, float columnWidth = Column, int columns = 2)
        : parent_(parent), columnWidth_(columnWidth), columns_(columns) {}

    // Starts column n (1 for the first) at the top.
    void Start(int column);
    // The row goes in the next slot of the column, height pixels tall.
    void Place(engine::GameObject& row, float height = RowHeight);
    void LinkNavigation() const;

    static constexpr float RowHeight = 40;

private:
    engine::Transform& parent_;
    float columnWidth_;
    int columns_;
    float x_ = 0;
    float y_ = 0;
    std::vector<std::vector<engine::Selectable*>> controls_;
};
