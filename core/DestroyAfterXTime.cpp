/*
 * Registers DestroyNow under the name that Start passes to Invoke; the two strings must match.
 */
#include "core/DestroyAfterXTime.h"

#include "engine/World.h"

DestroyAfterXTime::DestroyAfterXTime() {
    RegisterMethod("DestroyNow", &DestroyAfterXTime::DestroyNow);
}

void DestroyAfterXTime::DestroyNow() {
    engine::Destroy(gameObject());
}
