/*
 * Tracks who sits where in each match and works out which connections a frame goes to. Two maps
 * mirror each other: a seat in matches_ names its connection, and seats_ leads from that
 * connection back to the seat, so Join and Leave must change both together. Route reads them for
 * each frame, and Expire drops matches once their seats are empty. Seats are added at the end and
 * not removed one by one, which keeps peer ids steady.
 */
#include "server/relay/Relay.h"

#include <algorithm>

#include "server/auth/Secrets.h"

namespace server {

void Relay::CreateMatch(const std::string& matchId, std::vector<std::string> tokenHashes, double now) {
    Match match;
    match.CreatedAt = now;
    for (auto& hash : tokenHashes) match.Seats.push_back({std::move(hash), std::nullopt});
    matches_[matchId] = std::move(match);
}

void Relay::UpdateMatch(const std::string& matchId, const std::vector<std::string>& tokenHashes, double now) {
    auto found = matches_.find(matchId);
    if (found == matches_.end()) return CreateMatch(matchId, tokenHashes, now);
    auto& seats = found->second.Seats;
    // Known hashes are not overwritten: seats {A, empty} updated with {B, C, D} become {A, C, D}.
    // A shorter list leaves the remaining seats alone.
    for (std::size_t i = 0; i < seats.size() && i < tokenHashes.size(); ++i) {
        if (seats[i].TokenHash.empty() && !seats[i].Connection) seats[i].TokenHash = tokenHashes[i];
    }
    for (std::size_t i = seats.size(); i < tokenHashes.size(); ++i) seats.push_back({tokenHashes[i], std::nullopt});
}

std::optional<int> Relay::AddSeat(const std::string& matchId, std::string tokenHash) {
    auto found = matches_.find(matchId);
    if (found == matches_.end()) return std::nullopt;
    // Growing the vector may move the seats, but SeatRef holds the match and an index, so it stays
    // valid.
    found->second.Seats.push_back({std::move(tokenHash), std::nullopt});
    return static_cast<int>(found->second.Seats.size());
}

// Call it after the seats have changed. With peers 1 and 3 joined and index 0, ActivePeers is {1,
// 3} and Others holds peer 3's connection; after a Leave the peer itself is missing from
// ActivePeers.
RelaySeatChange Relay::ChangeOf(const std::string& matchId, const Match& match, std::size_t index) {
    RelaySeatChange change{matchId, static_cast<int>(index + 1), {}, {}, std::nullopt};
    for (std::size_t i = 0; i < match.Seats.size(); ++i) {
        if (!match.Seats[i].Connection) continue;
        change.ActivePeers.push_back(static_cast<int>(i + 1));
        if (i != index) change.Others.push_back(*match.Seats[i].Connection);
    }
    return change;
}

std::optional<RelaySeatChange> Relay::Join(ConnectionId connection, const std::string& matchId,
                                           const std::string& token, double now,
                                           std::optional<RelaySeatChange>& leftBefore) {
    auto found = matches_.find(matchId);
    if (found == matches_.end()) return std::nullopt;
    std::string hash = HashToken(token);
    auto& seats = found->second.Seats;
    auto seat = std::find_if(seats.begin(), seats.end(), [&](const Seat& s) { return SecretsEqual(s.TokenHash, hash); });
    // Nothing has changed up to here, so a wrong match or token leaves the connection in the seat
    // it had.
    if (seat == seats.end()) return std::nullopt;

    auto index = static_cast<std::size_t>(seat - seats.begin());
    auto current = seats_.find(connection);
    if (current != seats_.end() && current->second.MatchId == matchId && current->second.Index == index) {
        return ChangeOf(matchId, found->second, index);  // joined again from the same connection
    }
    // This also covers moving to another seat of the same match. Leave erases the entry `current`
    // points to, so `current` must not be used after this.
    if (current != seats_.end()) leftBefore = Leave(connection, now);

    std::optional<ConnectionId> replaced = seat->Connection;
    // Without this, a later Leave by the replaced connection would empty the seat its successor
    // now holds.
    if (replaced) seats_.erase(*replaced);
    seat->Connection = connection;
    // From now on Expire measures from LastLeft instead of CreatedAt.
    found->second.EverJoined = true;
    seats_[connection] = {matchId, index, &found->second};
    RelaySeatChange change = ChangeOf(matchId, found->second, index);
    change.Replaced = replaced;
    return change;
}

std::optional<RelaySeatChange> Relay::Leave(ConnectionId connection, double now) {
    auto ref = seats_.find(connection);
    if (ref == seats_.end()) return std::nullopt;
    // Copied because the erase below destroys the entry.
    SeatRef seat = ref->second;
    seats_.erase(ref);
    seat.Of->Seats[seat.Index].Connection.reset();
    seat.Of->LastLeft = now;
    return ChangeOf(seat.MatchId, *seat.Of, seat.Index);
}

std::optional<std::uint8_t> Relay::Route(ConnectionId connection, std::span<const std::uint8_t> targets,
                                         std::vector<ConnectionId>& to) const {
    to.clear();
    auto ref = seats_.find(connection);
    if (ref == seats_.end()) return std::nullopt;
    const Match& match = *ref->second.Of;
    auto add = [&](std::size_t index) {
        // Ids beyond the last seat and seats without a connection are skipped silently.
        if (index < match.Seats.size() && match.Seats[index].Connection) to.push_back(*match.Seats[index].Connection);
    };
    if (targets.empty()) {
        for (std::size_t i = 0; i < match.Seats.size(); ++i) {
            if (i != ref->second.Index) add(i);
        }
    } else {
        for (std::uint8_t peer : targets) {
            if (peer > 0) add(peer - 1u);
        }
        // A peer listed twice gets the frame once. The branch without targets needs no such step,
        // as each seat holds a different connection. A sender that lists its own id gets its frame
        // back.
        std::sort(to.begin(), to.end());
        to.erase(std::unique(to.begin(), to.end()), to.end());
    }
    return static_cast<std::uint8_t>(ref->second.Index + 1);
}

std::vector<std::string> Relay::Expire(double now, double unjoinedTimeout) {
    std::vector<std::string> forgotten;
    std::erase_if(matches_, [&](const auto& item) {
        const Match& match = item.second;
        bool anyone = std::any_of(match.Seats.begin(), match.Seats.end(), [](const Seat& s) { return s.Connection; });
        // A held seat keeps the match alive however old it is, and the Match pointers in seats_
        // depend on that.
        if (anyone) return false;
        // With the last leave at 100, the match stays at 129 and goes at 130.
        bool over =
            match.EverJoined ? now - match.LastLeft >= RejoinGraceSeconds : now - match.CreatedAt >= unjoinedTimeout;
        if (over) forgotten.push_back(item.first);
        return over;
    });
    return forgotten;
}

std::vector<std::string> Relay::MatchIds() const {
    std::vector<std::string> ids;
    ids.reserve(matches_.size());
    for (const auto& [id, match] : matches_) ids.push_back(id);
    return ids;
}

}  // namespace server
