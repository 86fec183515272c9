#pragma once
// The lobby record on the backend: the host posts it under the lobby id ("postNewLobbyData"),
// members fetch it from there ("getNewLobbyData"). Without a backend client nothing is sent and
// nothing is heard.

#include <functional>
#include <optional>
#include <string>

#include "core/Callbacks.h"
#include "match/MatchData.h"
#include "online/BackendTypes.h"

using MatcDataDelegate = std::function<void(const std::optional<MatchData>&)>;

struct SetLobbyData {
    SetLobbyData() = delete;
    // done hears whether the backend stored the text.
    static void DoSetLobbyData(const std::string& lobbyid, const std::string& lobbyText, BoolDelegate done);
};

struct GetLobbyData {
    GetLobbyData() = delete;
    // done hears the record, or nothing when the fetch failed or its text is no record.
    static void DoGetLobbyData(const std::string& lobbyid, MatcDataDelegate done);
    static std::optional<MatchData> GotData(const BackendReply& reply);
};
