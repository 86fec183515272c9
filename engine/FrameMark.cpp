/*
 * Stores the scheduler's end-of-frame count plus one, so the mark lapses once that count moves on.
 */
#include "engine/FrameMark.h"

#include "engine/World.h"

namespace engine {

void FrameMark::Set() {
    if (World* world = World::Current()) setAt_ = world->scheduler().endOfFrameSteps() + 1;
}

bool FrameMark::IsSet() const {
    World* world = World::Current();
    return world && setAt_ == world->scheduler().endOfFrameSteps() + 1;
}

}  // namespace engine
