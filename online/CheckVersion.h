#pragma once
// The version gate of the online menus: after every login the backend's current game version is
// read; the game may play online while that version is at most its own. An answer can allow
// online play but never take it back.

#include <optional>

#include "core/services/FrontEndServices.h"

struct CheckVersion {
    CheckVersion() = delete;

    inline static bool CheckedUpToDate = false;
    inline static bool UpToDate = false;

    static void CheckAmIUpToDate();
    // Applies the property data of a "currentgameversion" reply; data without the version changes nothing.
    static void VersionAnswered(int backendVersion);
    // The menu the online entry of the menus opens: none before the first answer, then Online
    // when up to date, else the old-version screen.
    static std::optional<Menus> MenuForOnline();
};
