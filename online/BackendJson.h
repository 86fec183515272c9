#pragma once
// Checked reads of the server's JSON messages: peer ids, match-found messages and pending-match
// lists. Anything out of its range gives none.

#include <optional>
#include <string>
#include <vector>

#include "online/BackendTypes.h"

struct BackendJson {
    BackendJson() = delete;

    static constexpr std::size_t MaxParticipants = 16;
    static constexpr std::size_t MaxPendingMatches = 100;

    // Seconds on a steady clock, for request time limits.
    static double Now();

    static std::optional<std::string> String(const engine::Json& object, const std::string& key);
    // A peer id: 1 to 255.
    static std::optional<int> PeerId(const engine::Json& object, const std::string& key);
    static std::optional<std::vector<int>> PeerIds(const engine::Json& object, const std::string& key);
    // backendHost stands in for an empty "host".
    static std::optional<MatchFoundMessage> MatchFound(const engine::Json& message, const std::string& backendHost,
                                                       int backendPort);
    static std::optional<std::vector<PendingMatch>> PendingMatches(const engine::Json& data);
};
