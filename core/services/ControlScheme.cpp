/*
 * Stamps the newest press on the clock that ignores time scaling.
 */
#include "core/services/ControlScheme.h"

#include "engine/Time.h"

void ControlScheme::SetLastPressedKey(Direction dir) {
    LastDirPressed = dir;
    PressedDownTime = engine::Time::unscaledTime();
}
