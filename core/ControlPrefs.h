#pragma once

#include "core/ControlPrefsKeys.h"
#include "core/SmallRecords.h"
#include "engine/OrderedMap.h"

// The live control-preference tables, walked in the order their entries were added (the stored record
// and the reset follow it). Reached through Constants::ControlPrefFloats() and friends.
using ControlPrefTypeTable = engine::OrderedMap<ControlPrefs, ControlPrefsType>;
using ControlBoolTable = engine::OrderedMap<ControlPrefs, CurrentDefaultBool>;
// The whole-number preference keeps its value here too, as a float.
using ControlFloatTable = engine::OrderedMap<ControlPrefs, MinMaxCurrentDefault>;
using ControlIntOptionsTable = engine::OrderedMap<ControlPrefs, IntOptions>;
