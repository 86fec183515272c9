/*
 * Turns the live control set-up into one JSON record and back. Capture copies the scheme, the
 * preference tables and the key binds into a record; Read parses text into a fresh record and
 * passes it through CheckAll; Apply writes a record into the global tables of Constants and
 * KeyBindTables. Checking is kept apart from applying, so Apply does no validation of its own and
 * relies on Read having refused bad numbers first.
 */
#include "input/prefs/AllSavedControlPrefs.h"

#include <algorithm>
#include <cmath>

#include "core/Constants.h"
#include "core/ControlPrefsStored.h"
#include "core/CoreJson.h"
#include "input/KeyBinds.h"
#include "engine/KeyNames.h"

namespace {

// Stores the reason and gives false, so that a check can refuse in a single return statement.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

bool CheckFloat(const IntAndFloat& pair, std::string& error) {
    const auto& table = Constants::GetAllControlFloats();
    const auto found = table.find(static_cast<ControlPrefs>(pair.I));
    const std::string what = "Floats " + std::to_string(pair.I);
    if (found == table.end()) return Fail(error, what + ": no number preference of that key");
    const MinMaxCurrentDefault& range = found->second;
    // The finite test is needed because NaN compares false with both bounds and would otherwise
    // pass. The range test also has to come before the cast to int below, which is undefined for a
    // float that int cannot hold.
    if (!std::isfinite(pair.F) || pair.F < range.Min || pair.F > range.Max)
        return Fail(error, what + ": " + std::to_string(pair.F) + " is outside its range");
    const auto& options = Constants::ControlPrefsIntOptions();
    if (const auto whole = options.find(found->first); whole != options.end()) {
        const std::vector<int>& allowed = whole->second.Options;
        // Both halves are needed: with options 1, 2 and 3, a stored 2.5 truncates to 2 and is
        // found, and only the comparison with its floor refuses it.
        if (std::find(allowed.begin(), allowed.end(), static_cast<int>(pair.F)) == allowed.end() ||
            pair.F != std::floor(pair.F))
            return Fail(error, what + ": " + std::to_string(pair.F) + " is not one of its options");
    }
    return true;
}

bool CheckBool(const IntAndBool& pair, std::string& error) {
    if (Constants::GetAllControlBools().contains(static_cast<ControlPrefs>(pair.I))) return true;
    return Fail(error, "Bools " + std::to_string(pair.I) + ": no on/off preference of that key");
}

bool CheckBind(const KBMap& bind, std::string& error) {
    const std::string what = "KB " + std::to_string(bind.P) + "/" + std::to_string(bind.C);
    // Apply indexes the bind table with P through operator[], so an unknown input number has to be
    // stopped here.
    if (!KeyBindTables::KeyBinds().contains(bind.P)) return Fail(error, what + ": no input of that number");
    if (bind.C < 0 || bind.C >= kBoundControlCount) return Fail(error, what + ": no control of that number");
    if (!engine::KeyNames::IsKey(bind.K)) return Fail(error, what + ": " + std::to_string(bind.K) + " is not a key code");
    return true;
}

bool CheckAll(const AllSavedControlPrefs& prefs, std::string& error) {
    if (prefs.lcs < static_cast<int>(ControlSchemes::Classic5Button) ||
        prefs.lcs > static_cast<int>(ControlSchemes::FreeMove))
        return Fail(error, "lcs: " + std::to_string(prefs.lcs) + " is not a control scheme");
    // Stops at the first bad entry, so error names one problem: floats are checked before on/off
    // values, and those before binds.
    return std::all_of(prefs.Floats.begin(), prefs.Floats.end(), [&](const auto& p) { return CheckFloat(p, error); }) &&
           std::all_of(prefs.Bools.begin(), prefs.Bools.end(), [&](const auto& p) { return CheckBool(p, error); }) &&
           std::all_of(prefs.KB.begin(), prefs.KB.end(), [&](const auto& b) { return CheckBind(b, error); });
}

}  // namespace

void ToJson(engine::JsonWriter& w, const KBMap& bind) {
    w.Put("P", bind.P).Put("C", bind.C).Put("K", bind.K);
}

void FromJson(engine::JsonReader& r, KBMap& bind) {
    r.Require("P", bind.P).Require("C", bind.C).Require("K", bind.K);
}

void ToJson(engine::JsonWriter& w, const AllSavedControlPrefs& prefs) {
    w.Put("lcs", prefs.lcs).Put("Floats", prefs.Floats).Put("Bools", prefs.Bools).Put("KB", prefs.KB);
}

void FromJson(engine::JsonReader& r, AllSavedControlPrefs& prefs) {
    r.Require("lcs", prefs.lcs).Get("Floats", prefs.Floats).Get("Bools", prefs.Bools).Get("KB", prefs.KB);
}

AllSavedControlPrefs AllSavedControlPrefs::Capture() {
    AllSavedControlPrefs prefs;
    prefs.lcs = static_cast<int>(Constants::LocalControlScheme);
    prefs.Floats = StoredControlPrefs::CaptureFloats();
    prefs.Bools = StoredControlPrefs::CaptureBools();
    for (const auto& [input, mapping] : KeyBindTables::KeyBinds())
        for (const auto& [control, key] : mapping.MyMapping)
            prefs.KB.push_back({input, static_cast<int>(control), static_cast<int>(key)});
    return prefs;
}

std::optional<AllSavedControlPrefs> AllSavedControlPrefs::Read(const std::string& json, std::string& error) {
    const std::optional<engine::Json> parsed = engine::ParseJson(json, "control preferences");
    // An array or a bare number is valid JSON too, so the type is tested before the reader gets
    // it.
    if (!parsed || !parsed->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    AllSavedControlPrefs prefs;
    engine::JsonReader reader(*parsed);
    FromJson(reader, prefs);
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    if (!CheckAll(prefs, error)) return std::nullopt;
    return prefs;
}

void AllSavedControlPrefs::Apply() const {
    Constants::LocalControlScheme = static_cast<ControlSchemes>(lcs);
    for (const IntAndFloat& pair : Floats) Constants::SetControlFloat(static_cast<ControlPrefs>(pair.I), pair.F);
    for (const IntAndBool& pair : Bools) Constants::SetControlBool(static_cast<ControlPrefs>(pair.I), pair.B);
    // Only the listed pairs are overwritten; a control the record does not mention keeps the key
    // it has now.
    for (const KBMap& bind : KB)
        KeyBindTables::KeyBinds()[bind.P].MyMapping[static_cast<BoundControls>(bind.C)] =
            static_cast<engine::KeyCode>(bind.K);
}
