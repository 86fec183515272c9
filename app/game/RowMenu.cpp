/*
 * Builds a column of text labels under one parent object and moves a highlighted selection through
 * it. Open creates the objects and installs a control scheme whose callbacks lead to Move and
 * Activate. Both work on selected_, and ShowSelection redraws the labels from it. rows_ and
 * labels_ are filled in the same order, so an index means the same row in both.
 */
#include "app/game/RowMenu.h"

#include <memory>

#include "core/services/InputServices.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "input/ScreenSchemes.h"

namespace {
const engine::Color kSelected(1, 0.85f, 0.2f, 1);
const engine::Color kOther(0.85f, 0.85f, 0.85f, 1);
}  // namespace

RowMenu* RowMenu::Open(std::vector<Row> rows) {
    engine::GameObject* object = engine::CreateGameObject("RowMenu");
    auto* menu = object->AddComponent<RowMenu>();
    menu->rows_ = std::move(rows);
    const float x = engine::Screen::width() / 2.0f;
    for (std::size_t i = 0; i < menu->rows_.size(); ++i) {
        engine::GameObject* row = engine::CreateGameObject(menu->rows_[i].label, &object->transform());
        // Y counts up from the bottom, so later rows subtract: the first three stand at 170, 122
        // and 74.
        row->transform().SetPosition({x, TopRowY - RowHeight * static_cast<float>(i), 0});
        row->AddComponent<engine::UIRect>()->size = {400, RowHeight};
        auto* label = row->AddComponent<engine::Text>();
        label->text = menu->rows_[i].label;
        label->fontSize = FontSize;
        label->alignment = engine::TextAnchor::MiddleCenter;
        menu->labels_.emplace_back(label);
    }
    menu->ShowSelection();

    // The scheme may outlive the menu in its slot: it reaches the menu through a handle.
    const engine::Handle<RowMenu> handle(menu);
    InputServices::MenuControlScheme = std::make_shared<MenuControlScheme>(
        [handle](Direction dir) {
            if (RowMenu* alive = handle.get()) alive->Move(dir);
        },
        [handle] {
            if (RowMenu* alive = handle.get()) alive->Activate();
        });
    Input().SetControllingWhat(ControllingWhat::Menu);
    return menu;
}

void RowMenu::Move(Direction dir) {
    const int count = static_cast<int>(rows_.size());
    // Without rows the remainder below would divide by zero.
    if (count == 0) return;
    // Adding count first keeps the left side from going negative: with 3 rows, up from row 0 gives
    // (0 + 3 - 1) % 3 = 2, the last row.
    if (dir == Direction::Up) selected_ = (selected_ + count - 1) % count;
    if (dir == Direction::Down) selected_ = (selected_ + 1) % count;
    ShowSelection();
}

void RowMenu::Activate() {
    // The bound matters for an empty menu, where selected_ is still 0; a row without an action
    // does nothing.
    if (selected_ < static_cast<int>(rows_.size()) && rows_[selected_].action) rows_[selected_].action();
}

void RowMenu::ShowSelection() {
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        engine::Text* label = labels_[i].get();
        if (!label) continue;
        const bool chosen = static_cast<int>(i) == selected_;
        label->color = chosen ? kSelected : kOther;
        // Built from the row's own label each time, so the markers never pile up.
        label->text = chosen ? "> " + rows_[i].label + " <" : rows_[i].label;
    }
}
