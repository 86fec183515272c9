#pragma once
// What every front and relay of one backend shares through its PostgreSQL database: the
// processes that are up (each refreshes its row; one that stops refreshing is out of every choice),
// the searches and hosted pending matches waiting for a partner, and the matches handed to relays
// with one seat per player. Searches are claimed with row locks (SKIP LOCKED), so two fronts never
// pair the same search twice. Secrets never reach the database: a seat holds its token's hash, set
// by the front of that seat's player when it tells the player.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/Connection.h"
#include "server/cluster/ServerRole.h"
#include "server/store/PostgresPool.h"

namespace server {

// A search or a hosted pending match as every front sees it. JSON fields are kept as text.
struct SharedRequest {
    ConnectionId Connection = 0;  // on the front that took the request
    std::string AccountId;
    std::string DisplayName;
    std::string ShortCode;
    int Skill = 0;
    std::string MatchData = "{}";
    std::string ParticipantData = "{}";
};

struct RelayAddress {
    std::string Id;
    std::string Host;
    int Port = 0;
};

// A match on a relay, as a front tells its own players of it.
struct SharedMatch {
    std::string MatchId;
    std::string ShortCode;
    std::string MatchData;     // JSON object text
    std::string Participants;  // JSON array text, in peer-id order
    RelayAddress Relay;
    std::vector<std::pair<int, ConnectionId>> LocalPeers;  // peer id and connection, on this front
    bool LaterLobbyJoin = false;  // a lobby's later joiner entered the match made before
};

struct ListedPending {
    std::string Id;
    std::string MatchData;
};

struct SharedExpiry {
    ConnectionId Connection;
    std::string ShortCode;
};

class ClusterStore {
public:
    // `server` names this process in the database. Times are milliseconds since the epoch.
    ClusterStore(PostgresPool& pool, std::string server);

    const std::string& ServerId() const { return server_; }

    // Writes this process's row (and refreshes it on later calls); relays give their free room.
    bool Refresh(ServerRole role, const std::string& host, int port, int capacity, std::int64_t nowMs);
    // Takes this process out at a clean stop, with what it was waiting for.
    bool Withdraw();

    enum class Outcome { Waiting, Matched, NoRelay, NotFound, OwnMatch, Failed };
    struct Result {
        Outcome Kind = Outcome::Failed;
        std::optional<SharedMatch> Match;
    };

    // A search (or, with a pending id, a hosted pending match) replacing the account's earlier
    // one under the code. A pairing search meets the oldest waiting one of a live front; the match
    // goes to the live relay with the most room. With no relay that has room the search waits.
    Result Submit(const SharedRequest& request, const std::optional<std::string>& pendingId, bool pairs,
                  std::int64_t nowMs, std::int64_t timeoutMs);
    // The joiner takes a hosted pending match; its own waiting request under the code (if any)
    // supplies its participant data. A lobby stays listed: its later joiners take new seats in the
    // relay match of its first.
    Result Join(const SharedRequest& joiner, const std::string& pendingId, std::int64_t nowMs);
    bool Cancel(const std::string& accountId, const std::string& shortCode);
    bool RemoveConnection(ConnectionId connection);
    std::vector<SharedExpiry> Expire(std::int64_t nowMs);
    std::vector<ListedPending> ListPending(const std::string& shortCode, const std::string& exclude, int max,
                                           std::int64_t nowMs);
    // Pairs searches waiting here that found no relay with room when they came (up to `max`),
    // now that one may have; their players are told through CollectMatched.
    std::vector<SharedMatch> PairWaiting(std::int64_t nowMs, int max);
    // Matches made for requests waiting here (by any front), each taken once.
    std::vector<SharedMatch> CollectMatched();

    // The seat's token hash, set by the front that tells the seat's player.
    bool SetSeatToken(const std::string& matchId, int peerId, const std::string& tokenHash);
    // Relays: the seat hashes of a match handed to this relay, by peer id from 1 (an empty hash
    // for a seat whose player has not been told yet); no value when it is not this relay's.
    std::optional<std::vector<std::string>> SeatsOf(const std::string& matchId);
    // Relays: the matches that ended here are removed, and those handed here before
    // `unjoinedBeforeMs` that nobody joined (not `live` here), so they no longer count against
    // this relay's room.
    bool SyncMatches(const std::vector<std::string>& live, const std::vector<std::string>& ended,
                     std::int64_t unjoinedBeforeMs);

    // Rows of processes that stopped refreshing this long ago are removed.
    static constexpr std::int64_t LiveWindowMs = 3000;
    static constexpr std::int64_t ForgetAfterMs = 60000;

private:
    // The oldest live search of another account that `request` may pair with, locked.
    PgResult FindPartner(PostgresConnection& db, const SharedRequest& request, std::int64_t nowMs);
    // A lobby's later joiner: a new seat in the lobby's relay match.
    bool JoinLobby(PostgresConnection& db, const std::string& matchId, const std::string& hostRow,
                   const SharedRequest& guest, Result& result);
    std::optional<RelayAddress> PickRelay(PostgresConnection& db, std::int64_t nowMs);
    // Records a match of `peers` (in peer-id order) on `relay`; `claimedRow` is the other
    // request's search row, which its own front collects.
    bool RecordMatch(PostgresConnection& db, const std::string& matchId, const RelayAddress& relay,
                     const std::string& shortCode, const std::string& matchData,
                     const std::vector<SharedRequest>& peers, std::int64_t nowMs);

    PostgresPool& pool_;
    std::string server_;
};

// The participants of a match as match-found messages carry them, in peer-id order.
std::string ParticipantsText(const std::vector<SharedRequest>& peers);

}  // namespace server
