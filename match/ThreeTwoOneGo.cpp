#include "match/ThreeTwoOneGo.h"

#include "engine/World.h"

void ThreeTwoOneGo::Start() {
    if (NoIntro) engine::Destroy(gameObject());
}
