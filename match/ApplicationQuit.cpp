/*
 * Keeps the quit request and the save result in file-wide state; Quit acts once, saving before it
 * calls the stopper, until SetStopper resets both.
 */
#include "match/ApplicationQuit.h"

#include <utility>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {
bool requested = false;
bool preferencesSaved = true;
std::function<void()>& Stopper() {
    static std::function<void()> stop;
    return stop;
}
}  // namespace

void ApplicationQuit::Quit() {
    if (requested) return;
    // Set before the stopper runs, so a stopper that calls Quit again returns at once.
    requested = true;
    engine::Log::Info("Quitting");
    preferencesSaved = engine::PlayerPrefs::Save();
    if (Stopper()) Stopper()();
}

bool ApplicationQuit::Requested() {
    return requested;
}

bool ApplicationQuit::PreferencesSaved() {
    return preferencesSaved;
}

void ApplicationQuit::SetStopper(std::function<void()> stop) {
    Stopper() = std::move(stop);
    requested = false;
    preferencesSaved = true;
}
