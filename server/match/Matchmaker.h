#pragma once
// Searches and pending matches waiting to become matches. One request per account and short code
// (a new one replaces the old); an account never meets itself; searches end after the search
// timeout and hosted pending matches after the pending timeout. A lobby (match data with "lobby")
// takes joiners until it holds MaxLobbyMembers; once joined it no longer times out.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/Connection.h"
#include "server/Json.h"

namespace server {

struct MatchRequest {
    ConnectionId Connection = 0;
    std::string AccountId;
    std::string DisplayName;
    std::string ShortCode;
    int Skill = 0;
    Json MatchData = Json::object();
    Json ParticipantData = Json::object();
};

// Requests that became a match, in peer-id order. A lobby's later joiner enters the relay match
// its first joiner started: then `JoinsMatch` names it and only the last participant is new.
struct Pairing {
    std::string ShortCode;
    Json MatchData;
    std::vector<MatchRequest> Participants;
    std::optional<std::string> JoinsMatch = std::nullopt;
};

struct ExpiredRequest {
    ConnectionId Connection;
    std::string ShortCode;
};

struct PendingMatch {
    std::string Id;
    std::string ShortCode;
    Json MatchData;
};

enum class JoinRefusal { NotFound, OwnMatch };

class Matchmaker {
public:
    Matchmaker(double searchTimeout, double pendingTimeout)
        : searchTimeout_(searchTimeout), pendingTimeout_(pendingTimeout) {}

    // A search (or, with a pending id, a hosted pending match). Returns the pairing when this
    // request completes one; otherwise the request waits.
    std::optional<Pairing> Submit(MatchRequest request, double now, std::optional<std::string> pendingId = {});
    void Cancel(const std::string& accountId, const std::string& shortCode);
    // Removes everything the connection was waiting for, without notifications.
    void RemoveConnection(ConnectionId connection);
    std::vector<ExpiredRequest> Expire(double now);

    // The listed pending matches of a code, oldest first, without those hosted by `exclude`.
    std::vector<PendingMatch> ListPending(const std::string& shortCode, const std::string& exclude,
                                          std::size_t max) const;
    // The joiner's waiting request under the code (when there is one) supplies its participant data.
    // `newMatchId` becomes the relay match of a lobby's first join.
    std::variant<Pairing, JoinRefusal> Join(const MatchRequest& joiner, const std::string& pendingId,
                                            const std::string& newMatchId);
    // A lobby whose relay match is gone is listed no more.
    void EndLobbyOfMatch(const std::string& matchId);

    std::size_t Waiting() const { return entries_.size(); }

private:
    struct Entry {
        MatchRequest Request;
        double Deadline = 0;
        std::optional<std::string> PendingId;
        // A joined lobby: its relay match and its members so far, the host first.
        std::optional<std::string> LobbyMatch = std::nullopt;
        std::vector<MatchRequest> Members = {};
    };
    using Entries = std::map<std::uint64_t, Entry>;  // by arrival, oldest first

    Entries::iterator FindRequest(const std::string& accountId, const std::string& shortCode);

    double searchTimeout_;
    double pendingTimeout_;
    std::uint64_t nextSequence_ = 0;
    Entries entries_;
};

}  // namespace server
