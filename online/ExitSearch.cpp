#include "online/ExitSearch.h"

#include "match/ArenaRefs.h"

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
