#include "core/ControlPrefsStored.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "core/Constants.h"
#include "engine/Log.h"

namespace {

using Json = nlohmann::ordered_json;

void Skip(const std::string& what, const std::string& why) {
    engine::Log::Warning("Skipped stored control preference " + what + ": " + why);
}

// The preference a stored key names when the table holds it; logs and gives nothing otherwise.
template <typename Table>
std::optional<ControlPrefs> KeyIn(const Table& table, int key, const char* kind, const std::string& what) {
    auto pref = static_cast<ControlPrefs>(key);
    if (table.contains(pref)) return pref;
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

// The "I" of a stored pair when it is a whole number in the int range.
std::optional<int> ReadKey(const Json& pair, const std::string& what) {
    if (!pair.is_object() || !pair.contains("I") || !pair["I"].is_number_integer()) {
        Skip(what, "expected an object with a whole-number \"I\"");
        return std::nullopt;
    }
    const Json& key = pair["I"];
    bool inRange = key.is_number_unsigned() ? key.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                                            : key.get<std::int64_t>() >= std::numeric_limits<int>::min();
    if (!inRange) Skip(what, "key out of range");
    return inRange ? std::optional<int>(static_cast<int>(key.get<std::int64_t>())) : std::nullopt;
}

std::optional<IntAndFloat> ReadPair(const Json& pair, const std::string& what,
                                    std::type_identity<IntAndFloat>) {
    std::optional<int> key = ReadKey(pair, what);
    if (!key) return std::nullopt;
    if (!pair.contains("F") || !pair["F"].is_number()) {
        Skip(what, "\"F\" is not a number");
        return std::nullopt;
    }
    double value = pair["F"].get<double>();
    if (value < -std::numeric_limits<float>::max() || value > std::numeric_limits<float>::max()) {
        Skip(what, "\"F\" is out of range");
        return std::nullopt;
    }
    return IntAndFloat{*key, static_cast<float>(value)};
}

std::optional<IntAndBool> ReadPair(const Json& pair, const std::string& what,
                                   std::type_identity<IntAndBool>) {
    std::optional<int> key = ReadKey(pair, what);
    if (!key) return std::nullopt;
    if (!pair.contains("B") || !pair["B"].is_boolean()) {
        Skip(what, "\"B\" is not true or false");
        return std::nullopt;
    }
    return IntAndBool{*key, pair["B"].get<bool>()};
}

template <typename Pair>
bool ApplyAll(const std::vector<Pair>& pairs, const char* list) {
    bool all = true;
    for (const Pair& pair : pairs)
        all = ApplyPair(pair, std::string(list) + " " + std::to_string(pair.I)) && all;
    return all;
}

template <typename Pair>
bool ApplyAll(const Json& pairs, const char* list) {
    if (!pairs.is_array()) {
        engine::Log::Warning(std::string("Skipped stored control preferences: ") + list + " is not an array");
        return false;
    }
    bool all = true;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        std::string what = std::string(list) + "[" + std::to_string(i) + "]";
        std::optional<Pair> pair = ReadPair(pairs[i], what, std::type_identity<Pair>{});
        all = (pair && ApplyPair(*pair, what)) && all;
    }
    return all;
}

}  // namespace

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
    return ApplyAll<IntAndFloat>(pairs, "Floats");
}
bool StoredControlPrefs::ApplyBools(const Json& pairs) {
    return ApplyAll<IntAndBool>(pairs, "Bools");
}
