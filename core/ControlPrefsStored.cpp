/*
 * Turns the live preferences into key and value pairs and puts such pairs back. JSON passes
 * through ReadPair, which checks its shape, then ApplyPair, where KeyIn confirms that the key
 * belongs to the right table before a Constants setter runs; ready-made pairs start at ApplyPair.
 * Pairs take effect one by one in list order, so a false result means some were skipped, not that
 * the others were undone, and the last of two valid pairs with the same key wins.
 */
#include "core/ControlPrefsStored.h"

#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/CoreJson.h"
#include "engine/Json.h"
#include "engine/Log.h"

namespace {

using engine::Json;

void Skip(const std::string& what, const std::string& why) {
    engine::Log::Warning("Skipped stored control preference " + what + ": " + why);
}

// The preference a stored key names when the table holds it; logs and gives nothing otherwise.
template <typename Table>
std::optional<ControlPrefs> KeyIn(const Table& table, int key, const char* kind, const std::string& what) {
    // A scoped enum based on int can hold any int, so an unknown stored key is well defined here
    // and simply fails the lookup.
    auto pref = static_cast<ControlPrefs>(key);
    if (table.contains(pref)) return pref;
    // Tells two failures apart: among the floats, key 13 logs "13 is not a number preference",
    // while 99 logs "no control preference 99".
    bool known = Constants::ControlPrefToDataType().contains(pref);
    Skip(what,
         known ? std::to_string(key) + " is not " + kind : "no control preference " + std::to_string(key));
    return std::nullopt;
}

bool ApplyPair(const IntAndFloat& pair, const std::string& what) {
    auto pref = KeyIn(Constants::GetAllControlFloats(), pair.I, "a number preference", what);
    if (pref) Constants::SetControlFloat(*pref, pair.F);
    return pref.has_value();
}

bool ApplyPair(const IntAndBool& pair, const std::string& what) {
    auto pref = KeyIn(Constants::GetAllControlBools(), pair.I, "an on/off preference", what);
    if (pref) Constants::SetControlBool(*pref, pair.B);
    return pref.has_value();
}

// The pair when it has a whole-number "I" and a value of the pair's type under valueKey; logs and gives
// nothing otherwise (a pair missing either key is refused rather than read as a default).
template <typename Pair>
std::optional<Pair> ReadPair(const Json& json, const char* valueKey, const std::string& what) {
    Pair pair;
    engine::JsonReader reader(json);
    reader.Require("I", pair.I);
    if (!reader.Has(valueKey)) reader.Fail(std::string(valueKey) + ": missing");
    FromJson(reader, pair);
    // Failures from the checks above gather in the reader, so a bad pair is logged once here and
    // then refused as a whole.
    if (!reader.ok()) Skip(what, reader.error());
    return reader.ok() ? std::optional(pair) : std::nullopt;
}

template <typename Pair>
bool ApplyAll(const std::vector<Pair>& pairs, const char* list) {
    bool all = true;
    // ApplyPair stands to the left of && so that it runs even after an earlier failure; the other
    // way round, the first bad pair would stop the rest. An empty list gives true.
    for (const Pair& pair : pairs)
        all = ApplyPair(pair, std::string(list) + " " + std::to_string(pair.I)) && all;
    return all;
}

template <typename Pair>
bool ApplyAll(const Json& pairs, const char* list, const char* valueKey) {
    // Anything but an array, null included, is a failure that applies nothing, whereas an empty
    // array gives true.
    if (!pairs.is_array()) {
        engine::Log::Warning(std::string("Skipped stored control preferences: ") + list + " is not an array");
        return false;
    }
    bool all = true;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        std::string what = std::string(list) + "[" + std::to_string(i) + "]";
        std::optional<Pair> pair = ReadPair<Pair>(pairs[i], valueKey, what);
        // An empty pair was already logged by ReadPair, so ApplyPair is passed over for that
        // element alone.
        all = (pair && ApplyPair(*pair, what)) && all;
    }
    return all;
}

}  // namespace

// Includes FreemoveCardinality, whose whole number travels as a float: key 19 with 4.0 at first.
std::vector<IntAndFloat> StoredControlPrefs::CaptureFloats() {
    std::vector<IntAndFloat> pairs;
    for (const auto& [key, value] : Constants::GetAllControlFloats())
        pairs.push_back({int(key), value.Current});
    return pairs;
}

std::vector<IntAndBool> StoredControlPrefs::CaptureBools() {
    std::vector<IntAndBool> pairs;
    for (const auto& [key, value] : Constants::GetAllControlBools())
        pairs.push_back({int(key), value.Current});
    return pairs;
}

bool StoredControlPrefs::ApplyFloats(const std::vector<IntAndFloat>& pairs) {
    return ApplyAll(pairs, "Floats");
}
bool StoredControlPrefs::ApplyBools(const std::vector<IntAndBool>& pairs) {
    return ApplyAll(pairs, "Bools");
}
bool StoredControlPrefs::ApplyFloats(const Json& pairs) {
    // The pair type is named because it cannot be deduced from Json, and the third argument, the
    // value's key in each object, selects the JSON overload.
    return ApplyAll<IntAndFloat>(pairs, "Floats", "F");
}
bool StoredControlPrefs::ApplyBools(const Json& pairs) {
    return ApplyAll<IntAndBool>(pairs, "Bools", "B");
}
