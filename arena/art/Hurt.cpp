/*
 * Asks for a ring and shuts a gate that a timed routine reopens.
 */
#include "arena/art/Hurt.h"

#include "core/References.h"
#include "arena/art/VFX.h"

void Hurt::HurtNow(int playernum, engine::Vector3 pos, engine::Component& mono) {
    if (!canemit) return;
    if (VFX* effects = Refs::Ref ? Refs::Ref->_VFX.get() : nullptr) effects->Circlu(pos, playernum);
    // Shuts even when no effects component was found.
    canemit = false;
    mono.StartRoutine(Rearm());
}

engine::Routine Hurt::Rearm() {
    co_await engine::WaitSeconds(RearmSeconds);
    canemit = true;
}
