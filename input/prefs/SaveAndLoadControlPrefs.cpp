/*
 * Moves the control settings between the live tables and their two stored copies. Loading goes
 * through LoadControlsFromString, which sets loaded only on success, so a device copy that is
 * refused still lets LoadAll ask the backend. Saving snapshots the live values, so callers must
 * change those first. Two statics tie the directions together: changes_ marks a late reply as
 * stale, and backendBehind_ remembers a change not yet sent.
 */
#include "input/prefs/SaveAndLoadControlPrefs.h"

#include <optional>

#include "core/Constants.h"
#include "core/services/OnlineServices.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "input/KeyBinds.h"
#include "input/prefs/AllSavedControlPrefs.h"
#include "input/tweak/EnterTweak.h"

void SaveAndLoadControlPrefs::LoadAll() {
    LoadFromLocalPrefs();
    LoadFromBackend();
}

void SaveAndLoadControlPrefs::LoadFromLocalPrefs() {
    if (loaded || !engine::PlayerPrefs::HasKey(Constants::PPAllControls)) return;
    LoadControlsFromString(engine::PlayerPrefs::GetString(Constants::PPAllControls));
}

void SaveAndLoadControlPrefs::LoadFromBackend() {
    if (loaded) return;
    // The count is copied into the callback: asked for at 0, a single save before the reply makes
    // changes_ 1, and the older settings are dropped.
    const int asked = changes_;
    Online().GetControlPrefsFromGS([asked](const std::string& json) {
        if (changes_ != asked) {
            engine::Log::Info("Control preferences from the backend ignored: changed here since they were asked for");
            return;
        }
        GotControlsCallback(json);
    });
}

void SaveAndLoadControlPrefs::GotControlsCallback(const std::string& controlsjson) {
    LoadControlsFromString(controlsjson);
}

bool SaveAndLoadControlPrefs::LoadControlsFromString(const std::string& json) {
    std::string error;
    const std::optional<AllSavedControlPrefs> prefs = AllSavedControlPrefs::Read(json, error);
    if (!prefs) {
        engine::Log::Warning("Failed load Control prefs: " + error);
        return false;
    }
    prefs->Apply();
    loaded = true;
    return true;
}

void SaveAndLoadControlPrefs::SaveAllControls() {
    ++changes_;
    SaveToLocalPrefs();
    SaveToBackend();
}

void SaveAndLoadControlPrefs::SaveChange() {
    ++changes_;
    SaveToLocalPrefs();
    backendBehind_ = true;
}

void SaveAndLoadControlPrefs::SendPendingToBackend() {
    if (backendBehind_) SaveToBackend();
}

void SaveAndLoadControlPrefs::SaveToLocalPrefs() {
    engine::PlayerPrefs::SetString(Constants::PPAllControls, GetJsonOfAllControls());
    engine::PlayerPrefs::Save();
}

void SaveAndLoadControlPrefs::SaveToBackend() {
    // The text sent holds every setting, so one send covers all the changes that were waiting.
    backendBehind_ = false;
    Online().SetControlPrefsOnGS(GetJsonOfAllControls());
}

std::string SaveAndLoadControlPrefs::GetJsonOfAllControls() {
    return engine::ToJsonText(AllSavedControlPrefs::Capture());
}

void ResetAllConrtrolPrefs::ResetButtonPressed() {
    Constants::LocalControlScheme = DecideDefaultControlScheme::GetDefaultControlScheme();
    for (auto& [key, pref] : Constants::GetAllControlBools()) pref.Current = pref.Default;
    for (auto& [key, pref] : Constants::GetAllControlFloats()) pref.Current = pref.Default;
    KeyBindTables::ResetKeyBinds();
    // Comes after all the live values are reset, because the save captures them as they stand.
    SaveAndLoadControlPrefs::SaveAllControls();
    EnterTweak::ResetTweak();
}
