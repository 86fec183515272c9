#pragma once
// The game's records made from the server's messages, once the protocol has read and checked
// them, and the clock of request time limits.

#include <optional>
#include <string>
#include <vector>

#include "online/BackendTypes.h"
#include "protocol/MatchMessages.h"

struct BackendJson {
    BackendJson() = delete;

    // Seconds on a steady clock, for request time limits.
    static double Now();

    // None for a message that is no well-formed match found. backendHost and backendPort stand in
    // for an empty host and a port 0.
    static std::optional<MatchFoundMessage> MatchFound(const engine::Json& message, const std::string& backendHost,
                                                       int backendPort);
    static std::vector<PendingMatch> PendingMatches(const protocol::FindPendingMatchesReply& reply);
};
