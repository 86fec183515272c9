#pragma once
// The saved record of a player's control set-up: the scheme setting, every float and on/off
// control preference and both keyboard inputs' key binds, as one JSON text
// {"lcs":7,"Floats":[{"I":0,"F":0.18},...],"Bools":[{"I":13,"B":true},...],"KB":[{"P":1,"C":0,"K":119},...]}.
// The same text is kept on the device ("allcontrols") and on the backend ("controls").

#include <optional>
#include <string>
#include <vector>

#include "core/SmallRecords.h"
#include "engine/Json.h"

// One key bind: input number, the BoundControls value and the key code.
struct KBMap {
    int P = 0;
    int C = 0;
    int K = 0;
};

void ToJson(engine::JsonWriter& w, const KBMap& bind);
void FromJson(engine::JsonReader& r, KBMap& bind);

struct AllSavedControlPrefs {
    int lcs = 0;
    std::vector<IntAndFloat> Floats;
    std::vector<IntAndBool> Bools;
    std::vector<KBMap> KB;

    // The live values: the scheme setting, the preference tables in their order, input 1's binds
    // then input 2's.
    static AllSavedControlPrefs Capture();

    // A stored copy comes from a file or a peer: it is read whole and checked whole (a scheme, a
    // preference key, a value outside its range or options, an input, a control or a key code out
    // of range), and refused with the reason rather than applied in part.
    static std::optional<AllSavedControlPrefs> Read(const std::string& json, std::string& error);
    // Makes every value live; only for a record that Read accepted or Capture made.
    void Apply() const;
};

void ToJson(engine::JsonWriter& w, const AllSavedControlPrefs& prefs);
void FromJson(engine::JsonReader& r, AllSavedControlPrefs& prefs);
