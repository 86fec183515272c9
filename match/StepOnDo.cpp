/*
 * Checks each frame which players' bodies share the tile's cell and reports them through DoThis. A
 * StepOnDoListener can sit in between and replace the player number with a fixed index.
 */
#include "match/StepOnDo.h"

#include "arena/ArenaPlayer.h"
#include "arena/Block.h"
#include "core/References.h"

void StepOnDo::Update() {
    const Block* tile = _Block.get();
    if (!Refs::Ref || !tile || !DoThis) return;
    bool someoneOn = false;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        const auto* player = dynamic_cast<const ArenaPlayer*>(handle.get());
        const Block* body = player ? player->GetBody() : nullptr;
        if (!body || body->Position != tile->Position) continue;
        if (!fired) DoThis(player->GetPlayerNum());
        // Counted even when the tile has already fired, so the reset below waits until the cell is
        // empty.
        someoneOn = true;
        if (OnlyFireOnce) {
            fired = true;
            // The first player found uses up the single shot; others on the same cell are not
            // reported.
            break;
        }
    }
    if (ResetWhenStepOff && !someoneOn) fired = false;
}

std::shared_ptr<StepOnDoListener> StepOnDoListener::Bind(IntDel intdel, int index, StepOnDo& stepondo) {
    auto listener = std::make_shared<StepOnDoListener>();
    listener->Callback = std::move(intdel);
    listener->myindex = index;
    stepondo.DoThis = [listener](int playernum) { listener->StepOnDoCallsThis(playernum); };
    return listener;
}

void StepOnDoListener::StepOnDoCallsThis(int) {
    if (Callback) Callback(myindex);
}
