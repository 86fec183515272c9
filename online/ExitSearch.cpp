#include "online/ExitSearch.h"

#include "match/ArenaRefs.h"

void ExitSearch::SteppedOn(int) {
    if (ArenaRefs::Instance) ArenaRefs::Instance->_ArenaExiter.ExitScene();
}
