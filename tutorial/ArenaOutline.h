#pragma once
// Outlines drawn round groups of arena cells or an area of the arena, and what the tutorials point
// at: a team's base and bank, its shops, its income gauge, a square.

#include <optional>
#include <vector>

#include "core/Coord.h"
#include "core/CoordRect.h"
#include "core/Things.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Rect.h"
#include "engine/RendererLines.h"

namespace ArenaOutline {

// An inactive outline object under parent, drawn over the arena.
engine::LineRenderer* Make(const char* name, engine::GameObject& parent, engine::Color colour);
// Runs the outline just outside a world area.
void Fit(engine::LineRenderer& line, const engine::Rect& area);
// Runs the outline round the rectangle's cells, on their outer edges.
void Fit(engine::LineRenderer& line, const CoordRect& rect);
// The world area the rectangle's cells cover.
engine::Rect CellsArea(const CoordRect& rect);

// The smallest rectangle holding every cell; none for no cells.
std::optional<CoordRect> Around(const std::vector<Coord>& cells);
// The cells of the team's first base and its bank entries; none without such a base.
std::optional<CoordRect> BaseCells(int team);
// The team's shops, or its shop of one ware; none when it has none.
std::optional<CoordRect> ShopCells(int team, std::optional<Things> ware = std::nullopt);
// Where the team's first base shows its income gauge; none without such a base or gauge.
std::optional<engine::Rect> GaugeArea(int team);

}  // namespace ArenaOutline
