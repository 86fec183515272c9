/*
 * Moves the front end's settings between PlayerPrefs and the live game state. OnEnable loads the
 * language and the tutorial flag, and Start loads the rest and then sets loaded; OnEnable must not
 * set it, or Start would skip its share. Loaded numbers pass through StoredInt or StoredLevel, and
 * an empty result leaves the current value untouched.
 */
#include "frontend/options/LoadSavedOptions.h"

#include <climits>
#include <cmath>
#include <optional>
#include <string>

#include "core/Constants.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "frontend/menus/MenuAnimationHandler.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"

namespace {

using engine::PlayerPrefs;

void Refused(const std::string& key, const std::string& why) {
    engine::Log::Warning("Stored preference " + key + " ignored: " + why);
}

// The stored whole number of the key when it is one within [low, high]; logged otherwise.
std::optional<int> StoredInt(const std::string& key, int low, int high) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    // The key exists here, so getting the INT_MIN default back means the value could not be read
    // as a whole number. A stored INT_MIN is refused the same way, which is why callers' ranges
    // start above it.
    const int value = PlayerPrefs::GetInt(key, INT_MIN);
    if (value == INT_MIN) {
        Refused(key, "not a whole number");
        return std::nullopt;
    }
    if (value < low || value > high) {
        Refused(key, std::to_string(value) + " is outside " + std::to_string(low) + ".." + std::to_string(high));
        return std::nullopt;
    }
    return value;
}

std::optional<float> StoredLevel(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    // NAN plays the part INT_MIN plays above. The isfinite test catches it as well as a stored
    // infinity, and must be there because NAN passes both range comparisons.
    const float value = PlayerPrefs::GetFloat(key, NAN);
    if (!std::isfinite(value) || value < -80 || value > 0) {
        Refused(key, "not a level between -80 and 0 dB");
        return std::nullopt;
    }
    return value;
}

}  // namespace

void LoadSavedOptions::OnEnable() {
    if (loaded) return;
    LoadLangauge();
    LoadTuteDone();
}

void LoadSavedOptions::Start() {
    if (loaded) return;
    SaveAndLoadControlPrefs::LoadAll();
    LoadAudioLevels();
    LoadAppearance();
    loaded = true;
}

void LoadSavedOptions::LoadLangauge() {
    // German is the upper bound, so a language placed after it in the enum is refused until this
    // bound moves.
    if (const auto lang = StoredInt(Constants::PPLanguage, 0, static_cast<int>(Languages::German)))
        Constants::Language = static_cast<Languages>(*lang);
}

void LoadSavedOptions::LoadTuteDone() {
    // The range admits any readable number, but 1 alone means done: 0 or 2 sets the flag to false.
    if (const auto done = StoredInt(Constants::PPTutorialDone, INT_MIN + 1, INT_MAX))
        Constants::TutorialDone = *done == 1;
}

void LoadSavedOptions::LoadAudioLevels() {
    for (const std::string* key : {&Constants::PPMasterVolume, &Constants::PPMusicVolume, &Constants::PPSFXVolume})
        LoadAudioLevel(*key);
}

// The same string is the preference key and the mixer parameter, so the two names must stay equal.
void LoadSavedOptions::LoadAudioLevel(const std::string& volname) {
    if (const auto level = StoredLevel(volname)) engine::AudioMixer::Main().SetFloat(volname, *level);
}

void LoadSavedOptions::LoadAppearance() {
    if (!Refs::Ref) return;
    PlayerAppearance& looks = Refs::Ref->LocalAppearance;
    if (const auto body = StoredInt(Constants::PPMyBody, 0, static_cast<int>(Characters::Pig))) looks.BodyNum = *body;
    const playerColours* colours = Refs::Ref->_playerColours.get();
    const int palettes = colours ? static_cast<int>(colours->Players.size()) : playerColours::MinimumPalettes;
    // The range follows the palette count and is symmetric: 8 palettes allow -7 to 7. Without the
    // colours object, MinimumPalettes sets the limit.
    if (const auto colour = StoredInt(Constants::PPMyColour, -(palettes - 1), palettes - 1)) looks.Colour = *colour;
    // The menu figures are refreshed after both values are set, and also when nothing was stored.
    MenuAnimationHandler::SetMenuVexaColours();
    MenuAnimationHandler::SetMyMenuCharacter(false);
}

void LoadSavedOptions::SaveLangauge() {
    PlayerPrefs::SetInt(Constants::PPLanguage, static_cast<int>(Constants::Language));
    PlayerPrefs::Save();
}

void LoadSavedOptions::SaveAppearance() {
    if (!Refs::Ref) return;
    PlayerPrefs::SetInt(Constants::PPMyBody, Refs::Ref->LocalAppearance.BodyNum);
    PlayerPrefs::SetInt(Constants::PPMyColour, Refs::Ref->LocalAppearance.Colour);
    PlayerPrefs::Save();
}

// The values in memory are untouched, so a later SaveLangauge or SaveAppearance writes its keys
// again.
void clearlocalprefs::ClearLocalPrefs() {
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    FrontEnd().SetDebugText("Stored preferences cleared");
}
