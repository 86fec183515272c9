#pragma once
// Searches and pending matches waiting to become matches. One request per account and short code
// (a new one replaces the old); an account never meets itself; searches end after the search
// timeout and hosted pending matches after the pending timeout.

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

// Two requests that became a match, in peer-id order.
struct Pairing {
    std::string ShortCode;
    Json MatchData;
    std::vector<MatchRequest> Participants;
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
    std::variant<Pairing, JoinRefusal> Join(const MatchRequest& joiner, const std::string& pendingId);

    std::size_t Waiting() const { return entries_.size(); }

private:
    struct Entry {
        MatchRequest Request;
        double Deadline = 0;
        std::optional<std::string> PendingId;
    };
    using Entries = std::map<std::uint64_t, Entry>;  // by arrival, oldest first

    Entries::iterator FindRequest(const std::string& accountId, const std::string& shortCode);

    double searchTimeout_;
    double pendingTimeout_;
    std::uint64_t nextSequence_ = 0;
    Entries entries_;
};

}  // namespace server
