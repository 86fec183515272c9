/*
 * Turns an outline index into a rectangle in the arena and fits a line renderer to it. ShowOutLine
 * asks AreaItNames, which takes the gauge directly and passes other indexes to CellsItNames for
 * cells to convert. An empty optional at either stage leaves the outline as it was.
 */
#include "tutorial/GoalOutlineManager.h"

#include <optional>

#include "arena/TriggerZone.h"
#include "core/Things.h"
#include "engine/World.h"
#include "tutorial/ArenaOutline.h"
#include "tutorial/MissionSquares.h"

namespace {

const engine::Color OutlineColour{0.35f, 1, 0.45f, 1};
constexpr int PlayerTeam = 1;
constexpr int EnemyTeam = 2;

// Uses the first zone found; an arena without one yields no cells, and no outline is shown.
std::optional<CoordRect> TriggerZoneCells() {
    const auto zones = engine::FindObjectsOfType<TriggerZone>();
    if (zones.empty()) return std::nullopt;
    return zones.front()->GetVolume();
}

// Takes an int rather than the enum because index 10 has no enumerator.
std::optional<CoordRect> CellsItNames(int index) {
    using namespace MissionSquares;
    switch (index) {
        case int(GoalOutLines::MoveTo): return MoveGoal;
        case int(GoalOutLines::PlaceBlocks): return TriggerZoneCells();
        case int(GoalOutLines::Shop): return ArenaOutline::ShopCells(PlayerTeam);
        case int(GoalOutLines::Bank): return ArenaOutline::BaseCells(PlayerTeam);
        case int(GoalOutLines::ReactorShop): return ArenaOutline::ShopCells(PlayerTeam, Things::Pgen);
        case int(GoalOutLines::GreenThing): return CoordRect(FirstReactor, Coord(1, 1));
        case int(GoalOutLines::WallShop): return ArenaOutline::ShopCells(PlayerTeam, Things::Wall);
        case int(GoalOutLines::WallPlace): return CoordRect(ConnectingWall, Coord(1, 1));
        // Starts at (3, 8) and runs three cells along the row: both walls and the third reactor at
        // (5, 8).
        case int(GoalOutLines::ThreeBlock): return CoordRect(ThirdPgenWall2Pos, Coord(3, 1));
        case GoalOutlineManager::EnemyBaseOutline: return ArenaOutline::BaseCells(EnemyTeam);
        default: return std::nullopt;
    }
}

std::optional<engine::Rect> AreaItNames(int index) {
    // The gauge is no set of cells, so it is settled before CellsItNames, which would return
    // nothing for it.
    if (index == int(GoalOutLines::Income)) return ArenaOutline::GaugeArea(PlayerTeam);
    const std::optional<CoordRect> cells = CellsItNames(index);
    if (!cells) return std::nullopt;
    return ArenaOutline::CellsArea(*cells);
}

}  // namespace

void GoalOutlineManager::ShowOutLine(int index) {
    if (index < 0 || index >= int(Outlines.size()) || !Outlines[index]) return;
    const std::optional<engine::Rect> area = AreaItNames(index);
    if (!area) return;
    // Fitted before it is switched on, so it does not come up at its old place.
    ArenaOutline::Fit(*Outlines[index], *area);
    Outlines[index]->gameObject()->SetActive(true);
}

void GoalOutlineManager::HideOutLines() {
    for (const auto& outline : Outlines)
        if (outline) outline->gameObject()->SetActive(false);
}

GoalOutlineManager* GoalOutlineManager::Build() {
    engine::GameObject* object = engine::CreateGameObject("GoalOutlineManager");
    auto* manager = object->AddComponent<GoalOutlineManager>();
    for (auto& outline : manager->Outlines) outline = ArenaOutline::Make("GoalOutline", *object, OutlineColour);
    return manager;
}
