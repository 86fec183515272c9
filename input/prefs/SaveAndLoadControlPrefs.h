#pragma once
// Where the control set-up is stored and in which order the copies are consulted: the device's
// copy ("allcontrols") first, the backend's ("controls") only when the device has none that
// reads, and neither again once one has been applied in this process. A copy that fails to read
// applies nothing. Saving writes both copies; a change made while the backend's copy is on its
// way wins over the late reply.

#include <string>

struct SaveAndLoadControlPrefs {
    SaveAndLoadControlPrefs() = delete;

    // Some copy has been read and applied in this process.
    inline static bool loaded = false;

    static void LoadAll();
    static void LoadFromLocalPrefs();
    static void LoadFromBackend();
    // The backend's reply: applied unless the player changed a control since it was asked for.
    static void GotControlsCallback(const std::string& controlsjson);
    // Reads and applies a copy whole; false (logged "Failed load Control prefs") applies nothing.
    static bool LoadControlsFromString(const std::string& json);

    // Both copies, the device's first; also counts as a change for a backend reply on its way.
    static void SaveAllControls();
    // One change made in a controls menu: the device's copy at once, the backend's left for the
    // menu's close (SaveAllControls) or SendPendingToBackend, so that a slider dragged through
    // many steps asks the backend once.
    static void SaveChange();
    // The backend's copy, when a change since it was last sent is waiting.
    static void SendPendingToBackend();
    static void SaveToLocalPrefs();
    static void SaveToBackend();
    static std::string GetJsonOfAllControls();

private:
    // Bumped by every save: a backend reply asked for under an older count is stale.
    inline static int changes_ = 0;
    // A change saved on the device only.
    inline static bool backendBehind_ = false;
};

// Everything back to the factory values, saved at once; an open in-match tuning panel shows them.
struct ResetAllConrtrolPrefs {
    ResetAllConrtrolPrefs() = delete;
    static void ResetButtonPressed();
};
