/*
 * Makes stepping on the exit tile leave the arena: LayTile builds the tile and links its trigger,
 * Awake installs the callback on the trigger, and SteppedOn asks the arena to exit.
 */
#include "online/ExitSearch.h"

#include "match/ArenaRefs.h"
#include "match/FloorTile.h"

void ExitSearch::Awake() {
    StepOnDo* tile = _StepOnDo.get();
    if (!tile) return;
    const engine::Handle<ExitSearch> self(this);
    tile->DoThis = [self](int playernum) {
        if (ExitSearch* exit = self.get()) exit->SteppedOn(playernum);
    };
}

void ExitSearch::SteppedOn(int) {
    if (ArenaRefs::Instance) ArenaRefs::Instance->_ArenaExiter.ExitScene();
}

ExitSearch& ExitSearch::LayTile(engine::GameObject& exitDoor) {
    engine::GameObject& tile =
        FloorTile::Lay("ExitTile", ArenaRefs::ExitCell, {0.85f, 0.25f, 0.25f}, &exitDoor.transform());
    FloorTile::Label(tile, "Exit");
    StepOnDo& step = FloorTile::TriggerOf(tile);
    step.OnlyFireOnce = true;
    auto* exit = tile.AddComponent<ExitSearch>();
    exit->_StepOnDo = &step;
    // Activated last, as Awake binds nothing while _StepOnDo is null.
    tile.SetActive(true);
    return *exit;
}
