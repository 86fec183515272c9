/*
 * Asks the backend for its current version and keeps the answer in two static flags, from which
 * MenuForOnline picks the menu. The flags are separate so that "not answered yet" can be told from
 * "out of date".
 */
#include "online/CheckVersion.h"

#include "core/Constants.h"
#include "engine/Log.h"
#include "online/MyGSManager.h"
#include "online/PropertyReply.h"

void CheckVersion::CheckAmIUpToDate() {
    BackendClient* client = MyGSManager::Instance ? MyGSManager::Instance->Client() : nullptr;
    if (!client) return;
    client->GetProperty(Constants::GSPropertyShortCode_currentgameversion, [](const BackendReply& reply) {
        // When no number can be read from the reply, both flags stay as they were.
        if (auto version = PropertyReply::Int(reply, Constants::GSPropertyShortCode_currentgameversion))
            VersionAnswered(*version);
    });
}

void CheckVersion::VersionAnswered(int backendVersion) {
    // With an own version of 5, an answer of 4 or 5 sets the flag; 6 leaves it as it is.
    if (backendVersion <= Constants::Version) UpToDate = true;
    CheckedUpToDate = true;
    engine::Log::Info("Backend game version " + std::to_string(backendVersion) +
                      (UpToDate ? ": online play allowed" : ": this game is out of date"));
}

std::optional<Menus> CheckVersion::MenuForOnline() {
    if (!CheckedUpToDate) return std::nullopt;
    return UpToDate ? Menus::Online : Menus::OldVersionNoOnline;
}
