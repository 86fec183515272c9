/*
 * Keeps searches, hosted matches and joined lobbies together in one map ordered by arrival, and
 * turns them into pairings. Submit pairs a search at once or stores it, Join brings a guest to a
 * hosted entry, and the other mutating methods only take entries out. Time comes in as `now`, so
 * nothing expires until a caller runs Expire. Nothing is sent from here: callers get pairings,
 * refusals and expired requests as return values.
 */
#include "server/match/Matchmaker.h"

#include "protocol/Limits.h"
#include "protocol/Names.h"
#include "server/match/ShortCodes.h"

namespace server {

Matchmaker::Entries::iterator Matchmaker::FindRequest(const std::string& accountId, const std::string& shortCode) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.Request.AccountId == accountId && it->second.Request.ShortCode == shortCode) return it;
    }
    return entries_.end();
}

std::optional<Pairing> Matchmaker::Submit(MatchRequest request, double now, std::optional<std::string> pendingId) {
    // Dropping the account's older request first keeps one entry per account and code, which
    // FindRequest relies on, and stops the loop below from pairing a player with themselves.
    Cancel(request.AccountId, request.ShortCode);
    if (!pendingId && RuleOf(request.ShortCode) == ShortCodeRule::Pairing) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            const Entry& other = it->second;
            if (other.Request.ShortCode != request.ShortCode || other.PendingId) continue;
            // The player who waited comes first in the peer-id order. `other` is copied before its
            // entry is erased, and the short code is read before `request` is moved, since braces
            // evaluate left to right.
            Pairing pairing{request.ShortCode, other.Request.MatchData, {other.Request, std::move(request)}};
            entries_.erase(it);
            return pairing;
        }
    }
    double timeout = pendingId ? pendingTimeout_ : searchTimeout_;
    entries_.emplace(nextSequence_++, Entry{std::move(request), now + timeout, std::move(pendingId)});
    return std::nullopt;
}

void Matchmaker::Cancel(const std::string& accountId, const std::string& shortCode) {
    auto it = FindRequest(accountId, shortCode);
    if (it != entries_.end()) entries_.erase(it);
}

void Matchmaker::RemoveConnection(ConnectionId connection) {
    std::erase_if(entries_, [connection](const auto& item) { return item.second.Request.Connection == connection; });
}

std::vector<ExpiredRequest> Matchmaker::Expire(double now) {
    std::vector<ExpiredRequest> expired;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A deadline equal to `now` has passed: a request made at 100 with a timeout of 30 goes at
        // 130.
        if (it->second.Deadline > now || it->second.LobbyMatch) {
            ++it;
            continue;
        }
        expired.push_back({it->second.Request.Connection, it->second.Request.ShortCode});
        it = entries_.erase(it);
    }
    return expired;
}

std::vector<PendingMatch> Matchmaker::ListPending(const std::string& shortCode, const std::string& exclude,
                                                  std::size_t max) const {
    std::vector<PendingMatch> listed;
    for (const auto& [sequence, entry] : entries_) {
        if (listed.size() >= max) break;
        if (!entry.PendingId || entry.Request.ShortCode != shortCode || entry.Request.AccountId == exclude) continue;
        listed.push_back({*entry.PendingId, shortCode, entry.Request.MatchData});
    }
    return listed;
}

std::variant<Pairing, JoinRefusal> Matchmaker::Join(const MatchRequest& joiner, const std::string& pendingId,
                                                    const std::string& newMatchId) {
    auto host = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if (it->second.PendingId == pendingId && it->second.Request.ShortCode == joiner.ShortCode) host = it;
    }
    if (host == entries_.end()) return JoinRefusal::NotFound;
    Entry& hosting = host->second;
    if (hosting.Request.AccountId == joiner.AccountId) return JoinRefusal::OwnMatch;
    MatchRequest guest = joiner;
    // This entry cannot be the host's, since the accounts differ, and erasing it from a map leaves
    // `host` and `hosting` valid.
    if (auto waiting = FindRequest(joiner.AccountId, joiner.ShortCode); waiting != entries_.end()) {
        guest.ParticipantData = waiting->second.Request.ParticipantData;
        guest.Skill = waiting->second.Request.Skill;
        entries_.erase(waiting);
    }
    const bool lobby = hosting.Request.MatchData.contains(protocol::names::LobbyKey);
    if (!lobby) {
        Pairing pairing{joiner.ShortCode, hosting.Request.MatchData, {hosting.Request, std::move(guest)}, std::nullopt};
        entries_.erase(host);
        return pairing;
    }
    // LobbyMatch is read here before it is set below, so the first joiner's pairing has no
    // JoinsMatch while later ones name the running match.
    Pairing pairing{joiner.ShortCode, hosting.Request.MatchData, {}, hosting.LobbyMatch};
    if (!hosting.LobbyMatch) {
        hosting.LobbyMatch = newMatchId;
        hosting.Members = {hosting.Request};
    }
    hosting.Members.push_back(std::move(guest));
    pairing.Participants = hosting.Members;
    // `pairing` already holds its own copies, so a full lobby can leave the map; its id then gets
    // NotFound.
    if (hosting.Members.size() >= protocol::limits::MaxLobbyMembers) entries_.erase(host);
    return pairing;
}

void Matchmaker::EndLobbyOfMatch(const std::string& matchId) {
    std::erase_if(entries_, [&](const auto& item) { return item.second.LobbyMatch == matchId; });
}

}  // namespace server
