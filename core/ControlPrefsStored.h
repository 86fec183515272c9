#pragma once

#include <vector>

#include "core/SmallRecords.h"
#include "engine/Json.h"

// The control-preference pairs of the stored record ("allcontrols", and its copy on the backend):
// the live values captured in table order, and stored pairs applied back. Stored pairs come from a
// file or a peer, so each is checked on its own: a pair with a key that is not a preference of that
// type, or with a value of the wrong type, is skipped with a log line and the others still apply.
struct StoredControlPrefs {
    // One {I: key, F or B: Current} per entry of ControlPrefFloats / ControlBoolsPrefs, in table order.
    static std::vector<IntAndFloat> CaptureFloats();
    static std::vector<IntAndBool> CaptureBools();

    // Sets Current of each pair's preference, unchecked against Min..Max. True when every pair applied.
    static bool ApplyFloats(const std::vector<IntAndFloat>& pairs);
    static bool ApplyBools(const std::vector<IntAndBool>& pairs);

    // The same from the stored JSON arrays: [{"I":0,"F":0.18},...] and [{"I":13,"B":true},...].
    static bool ApplyFloats(const engine::Json& pairs);
    static bool ApplyBools(const engine::Json& pairs);
};
