#pragma once
// A plain menu of text rows low in the middle of the screen, driven by the menu keys of both
// keyboard inputs and the pads: up and down move the selection, the action runs the selected row.
// It stands in for the game's menus (the win/lose menu's "Again" and "Back") until they exist,
// and lives with its scene.

#include <string>
#include <vector>

#include "core/Callbacks.h"
#include "core/Direction.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class RowMenu : public engine::Component {
public:
    struct Row {
        std::string label;
        EmptyCallback action;
    };

    static constexpr int FontSize = 34;
    static constexpr float RowHeight = 48;
    static constexpr float TopRowY = 170;  // canvas pixels from the bottom

    // A new menu of these rows, the first selected; input goes to the menus and drives it.
    static RowMenu* Open(std::vector<Row> rows);

    void Move(Direction dir);
    // Runs the selected row.
    void Activate();
    int selected() const { return selected_; }
    const std::vector<engine::Handle<engine::Text>>& labels() const { return labels_; }

private:
    void ShowSelection();

    std::vector<Row> rows_;
    std::vector<engine::Handle<engine::Text>> labels_;
    int selected_ = 0;
};
