/*
 * Copies protocol records that have already been read into the game's own structs, so that the
 * rest of the game does not depend on the wire types. Only MatchFound can fail, because it starts
 * from raw JSON; PendingMatches gets a record that was checked before.
 */
#include "online/BackendJson.h"

#include <chrono>

#include "engine/Log.h"

// The clock's starting point is arbitrary, so only differences between two calls mean anything;
// changes to the system time do not affect them.
double BackendJson::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<MatchFoundMessage> BackendJson::MatchFound(const engine::Json& message, const std::string& backendHost,
                                                         int backendPort) {
    std::string why;
    const std::optional<protocol::MatchFound> read = protocol::Read<protocol::MatchFound>(message, why);
    if (!read) {
        engine::Log::Warning("A match-found message was malformed: " + why);
        return std::nullopt;
    }
    MatchFoundMessage found;
    found.MatchId = read->MatchId;
    // Host and port fall back separately: an empty host with port 9000 gives the backend's host
    // and port 9000.
    found.Session = {read->MatchId, read->Host.empty() ? backendHost : read->Host,
                     read->Port == 0 ? backendPort : read->Port, read->AccessToken};
    found.MatchData = read->MatchData;
    for (const protocol::MatchParticipant& member : read->Participants)
        found.Participants.push_back({member.PeerId, member.DisplayName, member.ParticipantData});
    return found;
}

std::vector<PendingMatch> BackendJson::PendingMatches(const protocol::FindPendingMatchesReply& reply) {
    std::vector<PendingMatch> matches;
    for (const protocol::PendingMatchEntry& entry : reply.PendingMatches)
        matches.push_back({entry.Id, entry.MatchShortCode, entry.MatchData});
    return matches;
}
