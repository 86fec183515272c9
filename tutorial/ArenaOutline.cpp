/*
 * Finds the areas of a team's base that the tutorial points at and draws rectangular outlines
 * round them. The cell queries gather block positions and reduce them to one bounding CoordRect,
 * which Fit turns into world units and then into the corners of a line; the gauge is measured in
 * world units directly. A query gives nullopt when there is no base or nothing to surround, so
 * callers check the result before fitting a line to it. Make comes first and leaves the line
 * hidden, and since Fit sets positions alone, showing it is up to the caller.
 */
#include "tutorial/ArenaOutline.h"

#include <algorithm>

#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/IncomeGuage.h"
#include "arena/Infrastructure.h"
#include "arena/Shop.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace ArenaOutline {

namespace {

constexpr float LineWidth = 0.12f;
// Just outside an area's edges, so that the outline does not cover the blocks' own edges.
constexpr float Margin = 0.05f;

const Infrastructure* BaseOf(int team) {
    return BaseManager::Instance ? BaseManager::Instance->GetABaseOfThisTeam(team) : nullptr;
}

// Without a ware every live block counts; with one, just the blocks whose shop sells it. Handles
// that no longer lead to a block are skipped, so destroyed blocks do not stretch the outline.
void AddCells(std::vector<Coord>& cells, const std::vector<engine::Handle<Block>>& blocks,
              std::optional<Things> ware = std::nullopt) {
    for (const auto& handle : blocks) {
        const Block* block = handle.get();
        if (!block) continue;
        if (ware && (!block->_Shop || block->_Shop->WhatISell != *ware)) continue;
        cells.push_back(block->Position);
    }
}

}  // namespace

engine::LineRenderer* Make(const char* name, engine::GameObject& parent, engine::Color colour) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent.transform());
    auto* line = object->AddComponent<engine::LineRenderer>();
    // The loop closes the last side, so Fit needs to give four corners and not repeat the first.
    line->loop = true;
    line->startColor = line->endColor = colour;
    line->startWidth = line->endWidth = LineWidth;
    line->sortingLayerName = "ultraontop";
    object->SetActive(false);
    return line;
}

void Fit(engine::LineRenderer& line, const engine::Rect& area) {
    const float left = area.x - Margin, right = area.xMax() + Margin;
    const float bottom = area.y - Margin, top = area.yMax() + Margin;
    // The corners follow the edge round; in another order the line would cross itself.
    line.positions = {{left, bottom, 0}, {left, top, 0}, {right, top, 0}, {right, bottom, 0}};
}

void Fit(engine::LineRenderer& line, const CoordRect& rect) { Fit(line, CellsArea(rect)); }

// XMax and YMax are the last cells inside, hence the + 1: cells 2 to 4 give a left edge of 1.5 and
// a width of 3, ending at 4.5.
engine::Rect CellsArea(const CoordRect& rect) {
    // A cell's centre is its coordinate; it reaches half a unit each way.
    return {float(rect.XMin()) - 0.5f, float(rect.YMin()) - 0.5f, float(rect.XMax() - rect.XMin() + 1),
            float(rect.YMax() - rect.YMin() + 1)};
}

// CoordRect takes its low corner and a size in cells, both end cells counted: (3, 9) and (4, 2)
// give the corner (3, 2) and the size 2 by 8. An empty list has no first cell to start from, hence
// the early return.
std::optional<CoordRect> Around(const std::vector<Coord>& cells) {
    if (cells.empty()) return std::nullopt;
    Coord low = cells.front(), high = cells.front();
    for (Coord c : cells) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return CoordRect(low, Coord(high.x - low.x + 1, high.y - low.y + 1));
}

std::optional<CoordRect> BaseCells(int team) {
    const Infrastructure* base = BaseOf(team);
    if (!base) return std::nullopt;
    // Starting from the wall's cell keeps the list from being empty: with no connection blocks
    // left, the result is that single cell.
    std::vector<Coord> cells{base->Data.Wall};
    AddCells(cells, base->EnergyConnectionBlocks);
    return Around(cells);
}

// Gives nullopt also when the base stands but none of its shops sells the ware.
std::optional<CoordRect> ShopCells(int team, std::optional<Things> ware) {
    const Infrastructure* base = BaseOf(team);
    if (!base) return std::nullopt;
    std::vector<Coord> cells;
    AddCells(cells, base->Shops, ware);
    return Around(cells);
}

std::optional<engine::Rect> GaugeArea(int team) {
    const Infrastructure* base = BaseOf(team);
    const IncomeGuage* gauge = base ? base->_IncomeGauge.get() : nullptr;
    const engine::GameObject* border = gauge ? gauge->Border.get() : nullptr;
    if (!border) return std::nullopt;
    // The border frames the whole row of circles, whatever the base's side or turn.
    const engine::Vector3 a = border->transform().TransformPoint({-0.5f, -0.5f, 0});
    // Opposite corners of the border's unit square are taken to world space. A half turn makes the
    // first one the upper right, so the minimum and maximum are sorted out below to keep width and
    // height positive.
    const engine::Vector3 b = border->transform().TransformPoint({0.5f, 0.5f, 0});
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return engine::Rect(x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y);
}

}  // namespace ArenaOutline
