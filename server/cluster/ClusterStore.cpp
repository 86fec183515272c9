/*
 * Keeps searches, hosted matches and relay matches in tables that the cluster's processes share,
 * and pairs players through them. Submit and Join either leave a row in searches or, within one
 * transaction, claim a partner's row, pick a relay and record the match with its seats. A row
 * whose match_id is null is still waiting; one with it set is a notice that its own front picks up
 * with CollectMatched. The times written by Refresh decide which fronts and relays count as live.
 */
#include "server/cluster/ClusterStore.h"

#include <nlohmann/json.hpp>

#include "protocol/MatchMessages.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"

namespace server {
namespace {

constexpr std::size_t MatchIdBytes = 16;
constexpr std::size_t SearchIdBytes = 12;

PgParam Number(std::int64_t value) { return std::to_string(value); }

// PickRelay's SQL compares with the text 'relay', so both places must use the same word. A process
// stored as "all" is not picked there.
const char* RoleName(ServerRole role) {
    switch (role) {
    case ServerRole::Front: return "front";
    case ServerRole::Relay: return "relay";
    case ServerRole::All: break;
    }
    return "all";
}

// Text that is not a number, or one too large for 64 bits, gives 0 instead of an exception. In
// PickRelay such a value reads as no room left.
std::int64_t IntOf(const PgResult& result, int row, int column) {
    try {
        return std::stoll(result.Text(row, column));
    } catch (const std::exception&) {
        return 0;
    }
}

// The columns every search query reads, in this order.
constexpr const char* SearchColumns =
    "s.id, s.connection, s.account_id, s.display_name, s.skill, s.match_data, s.participant_data, s.short_code, "
    "s.created_at, s.lobby_match";

// Malformed text parses to a value that is not an object and so counts as no lobby. The key's
// presence decides, whatever its value.
bool IsLobby(const std::string& matchData) {
    protocol::Json data = protocol::Json::parse(matchData, nullptr, false);
    return data.is_object() && data.contains(protocol::names::LobbyKey);
}

// Reads row 0 by position: the indexes must follow SearchColumns, while the order of the values
// follows SharedRequest, so column 7 (short_code) comes fourth. The caller must have checked that
// there is a row.
SharedRequest RequestFrom(const PgResult& row) {
    return {static_cast<ConnectionId>(IntOf(row, 0, 1)), row.Text(0, 2), row.Text(0, 3), row.Text(0, 7),
            static_cast<int>(IntOf(row, 0, 4)), row.Text(0, 5), row.Text(0, 6)};
}

// Ids are hex, so the array literal needs no quoting.
std::string TextArray(const std::vector<std::string>& ids) {
    std::string text = "{";
    for (std::size_t i = 0; i < ids.size(); ++i) text += (i ? "," : "") + ids[i];
    return text + "}";
}

}  // namespace

// A peer's id is its place in the list plus one, so the caller's order decides who is peer 1.
// Participant data that is not a JSON object is replaced by an empty object.
std::string ParticipantsText(const std::vector<SharedRequest>& peers) {
    protocol::Json participants = protocol::Json::array();
    for (std::size_t i = 0; i < peers.size(); ++i) {
        protocol::Json data = protocol::Json::parse(peers[i].ParticipantData, nullptr, false);
        participants.push_back(protocol::Write(protocol::MatchParticipant{
            static_cast<int>(i + 1), peers[i].AccountId, peers[i].DisplayName,
            data.is_object() ? data : protocol::Json::object()}));
    }
    return participants.dump();
}

ClusterStore::ClusterStore(PostgresPool& pool, std::string server) : pool_(pool), server_(std::move(server)) {}

// On later calls just capacity and refresh time change. The leftovers of silent processes are
// found through their servers rows, so those rows must be deleted last. With nowMs at 100000 the
// limit is 40000: a row refreshed at 39999 goes, one at 40000 stays.
bool ClusterStore::Refresh(ServerRole role, const std::string& host, int port, int capacity, std::int64_t nowMs) {
    auto db = pool_.Borrow();
    if (!db) return false;
    bool written = (*db)->Run("INSERT INTO servers (id, role, host, port, capacity, refreshed_at) "
                              "VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (id) DO UPDATE SET "
                              "capacity = excluded.capacity, refreshed_at = excluded.refreshed_at",
                              {server_, std::string(RoleName(role)), host, Number(port), Number(capacity), Number(nowMs)})
                       .Ok();
    // Whatever processes that stopped long ago left behind.
    const PgParam before = Number(nowMs - ForgetAfterMs);
    (*db)->Run("DELETE FROM searches WHERE front IN (SELECT id FROM servers WHERE refreshed_at < $1)", {before});
    (*db)->Run("DELETE FROM relay_matches WHERE relay_id IN (SELECT id FROM servers WHERE refreshed_at < $1)", {before});
    (*db)->Run("DELETE FROM servers WHERE refreshed_at < $1", {before});
    return written;
}

// The heartbeat must be stopped first, or its next Refresh would insert the row again. The
// deletions stop at the first failure; a servers row left behind then ages out of the live window.
bool ClusterStore::Withdraw() {
    auto db = pool_.Borrow();
    if (!db) return false;
    return (*db)->Run("DELETE FROM searches WHERE front = $1", {server_}).Ok() &&
           (*db)->Run("DELETE FROM relay_matches WHERE relay_id = $1", {server_}).Ok() &&
           (*db)->Run("DELETE FROM servers WHERE id = $1", {server_}).Ok();
}

// Must run inside the caller's transaction, since the row lock holds the partner only until that
// ends. A row locked elsewhere is passed over for the next oldest. pairs = 1 leaves out hosted
// matches, and skill plays no part. With nowMs at 10000, the partner's front must have refreshed
// after 7000.
PgResult ClusterStore::FindPartner(PostgresConnection& db, const SharedRequest& request, std::int64_t nowMs) {
    return db.Run(std::string("SELECT ") + SearchColumns +
                      " FROM searches s JOIN servers f ON f.id = s.front WHERE s.short_code = $1 AND s.pairs = 1 "
                      "AND s.match_id IS NULL AND s.expires_at > $2 AND f.refreshed_at > $3 AND s.account_id <> $4 "
                      "ORDER BY s.created_at, s.id LIMIT 1 FOR UPDATE OF s SKIP LOCKED",
                  {request.ShortCode, Number(nowMs), Number(nowMs - LiveWindowMs), request.AccountId});
}

std::vector<SharedMatch> ClusterStore::PairWaiting(std::int64_t nowMs, int max) {
    std::vector<SharedMatch> made;
    auto lease = pool_.Borrow();
    if (!lease) return made;
    PostgresConnection& db = **lease;
    // Each turn looks at one search waiting here: paired, it leaves the list; without a partner
    // the next turn looks at the one after it; without a relay with room nothing more can pair.
    int skipped = 0;
    bool relayFull = false;
    for (int turn = 0; turn < max && !relayFull; ++turn) {
        std::optional<SharedMatch> match;
        bool looked = false;
        db.Transaction([&] {
            PgResult own = db.Run(std::string("SELECT ") + SearchColumns +
                                      " FROM searches s WHERE s.front = $1 AND s.pairs = 1 AND s.match_id IS NULL "
                                      "AND s.expires_at > $2 ORDER BY s.created_at, s.id LIMIT 1 OFFSET $3 "
                                      "FOR UPDATE OF s SKIP LOCKED",
                                  {server_, Number(nowMs), Number(skipped)});
            if (own.Rows() == 0) return false;
            looked = true;
            SharedRequest mine = RequestFrom(own);
            PgResult other = FindPartner(db, mine, nowMs);
            if (other.Rows() == 0) return false;
            auto relay = PickRelay(db, nowMs);
            if (!relay) {
                relayFull = true;
                return false;
            }
            // The one that waited longer is peer 1, as when a search meets a waiting one.
            const bool mineFirst = std::pair(IntOf(own, 0, 8), own.Text(0, 0)) < std::pair(IntOf(other, 0, 8), other.Text(0, 0));
            SharedRequest theirs = RequestFrom(other);
            // If the own search dates from 700 and the partner's from 500, mineFirst is false: the
            // partner becomes peer 1 and its match data is used. Equal times fall to the smaller
            // row id.
            std::vector<SharedRequest> peers = mineFirst ? std::vector{mine, theirs} : std::vector{theirs, mine};
            const std::string firstRow = (mineFirst ? own : other).Text(0, 0);
            const std::string secondRow = (mineFirst ? other : own).Text(0, 0);
            // The local peers stay empty because even a player on this front is told through the
            // marked row. Recording the match and marking both rows share one transaction, so
            // neither player is claimed alone.
            SharedMatch pairing{RandomHex(MatchIdBytes), mine.ShortCode, peers[0].MatchData, ParticipantsText(peers),
                                *relay, {}};
            if (!RecordMatch(db, pairing.MatchId, *relay, pairing.ShortCode, pairing.MatchData, peers, nowMs) ||
                !db.Run("UPDATE searches SET match_id = $1, peer_id = 1 WHERE id = $2", {pairing.MatchId, firstRow})
                     .Ok() ||
                !db.Run("UPDATE searches SET match_id = $1, peer_id = 2 WHERE id = $2", {pairing.MatchId, secondRow})
                     .Ok())
                return false;
            match = std::move(pairing);
            return true;
        });
        if (!looked) break;
        if (match) {
            made.push_back(std::move(*match));
        } else {
            // With A, B and C waiting and no partner for A, the next turn reads B at offset 1. If
            // B pairs with a search from another front it leaves the list, and the same offset
            // then reads C.
            ++skipped;
        }
    }
    return made;
}

// A relay's load is its number of relay_matches rows, so matches handed over but not yet joined
// take up room too. The most free places win, not the largest capacity: 10 with 4 matches (6 free)
// beats 20 with 15 (5 free). Equal room falls to the lower id.
std::optional<RelayAddress> ClusterStore::PickRelay(PostgresConnection& db, std::int64_t nowMs) {
    const std::string load = "(SELECT COUNT(*) FROM relay_matches m WHERE m.relay_id = r.id)";
    PgResult choice = db.Run("SELECT r.id, r.host, r.port FROM servers r WHERE r.role = 'relay' AND r.refreshed_at > $1 "
                             "AND r.capacity > " + load + " ORDER BY r.capacity - " + load + " DESC, r.id LIMIT 1",
                             {Number(nowMs - LiveWindowMs)});
    if (choice.Rows() == 0) return std::nullopt;
    RelayAddress relay{choice.Text(0, 0), choice.Text(0, 1), static_cast<int>(IntOf(choice, 0, 2))};
    // Locked, then counted again: two fronts filling the last place at once take turns.
    PgResult locked = db.Run("SELECT r.capacity - " + load + " FROM servers r WHERE r.id = $1 FOR UPDATE", {relay.Id});
    if (locked.Rows() == 0 || IntOf(locked, 0, 0) <= 0) return std::nullopt;
    return relay;
}

// Must run in the transaction that claims the peers, so that the match, its seats and the claim
// stand or fall together. Seats start without a token hash, which SetSeatToken fills in later.
// Their ids match those ParticipantsText writes.
bool ClusterStore::RecordMatch(PostgresConnection& db, const std::string& matchId, const RelayAddress& relay,
                               const std::string& shortCode, const std::string& matchData,
                               const std::vector<SharedRequest>& peers, std::int64_t nowMs) {
    if (!db.Run("INSERT INTO relay_matches (id, relay_id, short_code, match_data, participants, created_at) "
                "VALUES ($1, $2, $3, $4, $5, $6)",
                {matchId, relay.Id, shortCode, matchData, ParticipantsText(peers), Number(nowMs)})
             .Ok())
        return false;
    for (std::size_t i = 0; i < peers.size(); ++i) {
        if (!db.Run("INSERT INTO relay_seats (match_id, peer_id) VALUES ($1, $2)", {matchId, Number(int(i + 1))}).Ok())
            return false;
    }
    return true;
}

// The account's earlier request goes before a partner is sought. A row that already has a match is
// left, so that CollectMatched can still report it.
ClusterStore::Result ClusterStore::Submit(const SharedRequest& request, const std::optional<std::string>& pendingId,
                                          bool pairs, std::int64_t nowMs, std::int64_t timeoutMs) {
    auto lease = pool_.Borrow();
    if (!lease) return {};
    PostgresConnection& db = **lease;
    Result result;
    bool done = db.Transaction([&] {
        if (!db.Run("DELETE FROM searches WHERE account_id = $1 AND short_code = $2 AND match_id IS NULL",
                    {request.AccountId, request.ShortCode})
                 .Ok())
            return false;
        result.Kind = Outcome::Waiting;
        if (pairs && !pendingId) {
            PgResult other = FindPartner(db, request, nowMs);
            if (!other.Ok()) return false;
            if (other.Rows() == 1) {
                if (auto relay = PickRelay(db, nowMs)) {
                    SharedRequest waiting = RequestFrom(other);
                    // The waiting request is peer 1 and supplies the match data. The new one is
                    // peer 2 and is the local peer here; the other player's front learns of the
                    // match from the row marked below.
                    SharedMatch match{RandomHex(MatchIdBytes), request.ShortCode, waiting.MatchData, "", *relay,
                                      {{2, request.Connection}}};
                    if (!RecordMatch(db, match.MatchId, *relay, request.ShortCode, waiting.MatchData,
                                     {waiting, request}, nowMs) ||
                        !db.Run("UPDATE searches SET match_id = $1, peer_id = 1 WHERE id = $2",
                                {match.MatchId, other.Text(0, 0)})
                             .Ok())
                        return false;
                    match.Participants = ParticipantsText({waiting, request});
                    result = {Outcome::Matched, std::move(match)};
                    return true;
                }
                // There is no return here: the request is still inserted below and waits for
                // PairWaiting, while the caller learns why no match was made.
                result.Kind = Outcome::NoRelay;
            }
        }
        // pairs is 1 just for a pairing search without a pending id, the value FindPartner and
        // PairWaiting ask for, so a hosted match is reached through Join instead. A request made
        // at 1000 with a timeout of 5000 expires at 6000.
        return db.Run("INSERT INTO searches (id, front, connection, account_id, display_name, short_code, skill, "
                      "match_data, participant_data, pending_id, pairs, created_at, expires_at) "
                      "VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13)",
                      {RandomHex(SearchIdBytes), server_, Number(request.Connection), request.AccountId,
                       request.DisplayName, request.ShortCode, Number(request.Skill), request.MatchData,
                       request.ParticipantData, pendingId, Number(pairs && !pendingId ? 1 : 0), Number(nowMs),
                       Number(nowMs + timeoutMs)})
            .Ok();
    });
    if (!done) return {};
    return result;
}

// The host's row is claimed first; if another joiner holds it, it is skipped and this one gets
// NotFound instead of waiting. The refusals below return false to give up the transaction, but
// `result` lives outside it and still carries the reason to the caller.
ClusterStore::Result ClusterStore::Join(const SharedRequest& joiner, const std::string& pendingId, std::int64_t nowMs) {
    auto lease = pool_.Borrow();
    if (!lease) return {};
    PostgresConnection& db = **lease;
    Result result;
    bool done = db.Transaction([&] {
        PgResult host = db.Run(std::string("SELECT ") + SearchColumns +
                                   " FROM searches s JOIN servers f ON f.id = s.front WHERE s.pending_id = $1 "
                                   "AND s.short_code = $2 AND s.match_id IS NULL AND f.refreshed_at > $3 "
                                   "FOR UPDATE OF s SKIP LOCKED",
                               {pendingId, joiner.ShortCode, Number(nowMs - LiveWindowMs)});
        if (!host.Ok()) return false;
        if (host.Rows() == 0) {
            result.Kind = Outcome::NotFound;
            return false;
        }
        SharedRequest hosting = RequestFrom(host);
        if (hosting.AccountId == joiner.AccountId) {
            result.Kind = Outcome::OwnMatch;
            return false;
        }
        // A request the joiner had waiting is used up here: one statement removes it and returns
        // its skill and participant data, so it cannot also be paired elsewhere.
        SharedRequest guest = joiner;
        PgResult own = db.Run("DELETE FROM searches WHERE account_id = $1 AND short_code = $2 AND match_id IS NULL "
                              "RETURNING skill, participant_data",
                              {joiner.AccountId, joiner.ShortCode});
        if (!own.Ok()) return false;
        if (own.Rows() > 0) {
            guest.Skill = static_cast<int>(IntOf(own, 0, 0));
            guest.ParticipantData = own.Text(0, 1);
        }
        // lobby_match is null until the first joiner, who goes on below and gets a new match.
        // Later joiners branch off before PickRelay, because their match already has its relay.
        if (IsLobby(hosting.MatchData)) {
            if (auto lobbyMatch = host.Value(0, 9)) return JoinLobby(db, *lobbyMatch, host.Text(0, 0), guest, result);
        }
        auto relay = PickRelay(db, nowMs);
        if (!relay) {
            result.Kind = Outcome::NoRelay;
            return false;
        }
        SharedMatch match{RandomHex(MatchIdBytes), joiner.ShortCode, hosting.MatchData,
                          ParticipantsText({hosting, guest}), *relay, {{2, joiner.Connection}}};
        if (!RecordMatch(db, match.MatchId, *relay, joiner.ShortCode, hosting.MatchData, {hosting, guest}, nowMs))
            return false;
        // The copied row has no pending id, so it is not listed, and its match_id is already set,
        // so it cannot be paired and CollectMatched removes it on reporting. The original keeps
        // match_id null and stays open to joiners.
        if (IsLobby(hosting.MatchData)) {
            // The lobby stays listed for more joiners; a copy of the host's row tells the host.
            if (!db.Run("UPDATE searches SET lobby_match = $1 WHERE id = $2", {match.MatchId, host.Text(0, 0)}).Ok() ||
                !db.Run("INSERT INTO searches (id, front, connection, account_id, display_name, short_code, skill, "
                        "match_data, participant_data, pairs, created_at, expires_at, match_id, peer_id) "
                        "SELECT $1, front, connection, account_id, display_name, short_code, skill, match_data, "
                        "participant_data, 0, created_at, expires_at, $2, 1 FROM searches WHERE id = $3",
                        {RandomHex(SearchIdBytes), match.MatchId, host.Text(0, 0)})
                     .Ok())
                return false;
        } else if (!db.Run("UPDATE searches SET match_id = $1, peer_id = 1 WHERE id = $2",
                           {match.MatchId, host.Text(0, 0)})
                        .Ok()) {
            return false;
        }
        result = {Outcome::Matched, std::move(match)};
        return true;
    });
    // A match set inside the transaction counts only if the transaction succeeded; otherwise the
    // caller gets Failed. The refusals pass through unchanged.
    if (!done && result.Kind == Outcome::Matched) return {};
    return result;
}

// The match row stays locked while its participants are read, extended and written back, so two
// joiners cannot overwrite each other's entry.
bool ClusterStore::JoinLobby(PostgresConnection& db, const std::string& matchId, const std::string& hostRow,
                             const SharedRequest& guest, Result& result) {
    PgResult lobby = db.Run("SELECT m.short_code, m.match_data, m.participants, r.id, r.host, r.port, "
                            "(SELECT COUNT(*) FROM relay_seats s WHERE s.match_id = m.id) "
                            "FROM relay_matches m JOIN servers r ON r.id = m.relay_id WHERE m.id = $1 FOR UPDATE OF m",
                            {matchId});
    if (!lobby.Ok()) return false;
    if (lobby.Rows() == 0) {
        // The relay ended the lobby's match: the lobby is over.
        db.Run("DELETE FROM searches WHERE id = $1", {hostRow});
        result.Kind = Outcome::NotFound;
        return true;
    }
    protocol::Json participants = protocol::Json::parse(lobby.Text(0, 2), nullptr, false);
    const auto seats = IntOf(lobby, 0, 6);
    // The new peer id comes from the seat count, so seats and participants must agree: three of
    // each make the joiner peer 4. On a mismatch the join fails before anything is written to the
    // match.
    if (!participants.is_array() || seats != static_cast<std::int64_t>(participants.size())) return false;
    const int peer = static_cast<int>(seats + 1);
    protocol::Json data = protocol::Json::parse(guest.ParticipantData, nullptr, false);
    participants.push_back(protocol::Write(protocol::MatchParticipant{
        peer, guest.AccountId, guest.DisplayName, data.is_object() ? data : protocol::Json::object()}));
    const std::string text = participants.dump();
    if (!db.Run("UPDATE relay_matches SET participants = $1 WHERE id = $2", {text, matchId}).Ok() ||
        !db.Run("INSERT INTO relay_seats (match_id, peer_id) VALUES ($1, $2)", {matchId, Number(peer)}).Ok())
        return false;
    // Whoever takes the last place also removes the listing: with a limit of 8, say, the row goes
    // when peer 8 enters.
    if (static_cast<std::size_t>(peer) >= protocol::limits::MaxLobbyMembers &&
        !db.Run("DELETE FROM searches WHERE id = $1", {hostRow}).Ok())
        return false;
    result = {Outcome::Matched,
              SharedMatch{matchId,
                          lobby.Text(0, 0),
                          lobby.Text(0, 1),
                          text,
                          {lobby.Text(0, 3), lobby.Text(0, 4), static_cast<int>(IntOf(lobby, 0, 5))},
                          {{peer, guest.Connection}},
                          true}};
    return true;
}

// A row that already has a match is left alone, as its front still has to collect that match.
bool ClusterStore::Cancel(const std::string& accountId, const std::string& shortCode) {
    auto db = pool_.Borrow();
    return db && (*db)->Run("DELETE FROM searches WHERE account_id = $1 AND short_code = $2 AND match_id IS NULL",
                            {accountId, shortCode})
                     .Ok();
}

// A connection number has meaning on its own front alone, so the front has to be part of the
// condition.
bool ClusterStore::RemoveConnection(ConnectionId connection) {
    auto db = pool_.Borrow();
    return db && (*db)->Run("DELETE FROM searches WHERE front = $1 AND connection = $2 AND match_id IS NULL",
                            {server_, Number(connection)})
                     .Ok();
}

// Pairing asks for expires_at > now and this for <= now, so a search due at 6000 can pair at 5999
// and expires at 6000. A lobby that somebody has joined is not expired here.
std::vector<SharedExpiry> ClusterStore::Expire(std::int64_t nowMs) {
    std::vector<SharedExpiry> expired;
    auto db = pool_.Borrow();
    if (!db) return expired;
    PgResult rows = (*db)->Run("DELETE FROM searches WHERE front = $1 AND match_id IS NULL AND lobby_match IS NULL AND expires_at <= $2 "
                               "RETURNING connection, short_code",
                               {server_, Number(nowMs)});
    for (int i = 0; i < rows.Rows(); ++i)
        expired.push_back({static_cast<ConnectionId>(IntOf(rows, i, 0)), rows.Text(i, 1)});
    return expired;
}

// The oldest come first, without those of the `exclude` account. A lobby that has been joined
// stays listed past its expiry time, as long as its front is live.
std::vector<ListedPending> ClusterStore::ListPending(const std::string& shortCode, const std::string& exclude, int max,
                                                     std::int64_t nowMs) {
    std::vector<ListedPending> listed;
    auto db = pool_.Borrow();
    if (!db) return listed;
    PgResult rows = (*db)->Run("SELECT s.pending_id, s.match_data FROM searches s JOIN servers f ON f.id = s.front "
                               "WHERE s.short_code = $1 AND s.pending_id IS NOT NULL AND s.match_id IS NULL "
                               "AND s.account_id <> $2 AND (s.expires_at > $3 OR s.lobby_match IS NOT NULL) AND f.refreshed_at > $4 "
                               "ORDER BY s.created_at, s.id LIMIT $5",
                               {shortCode, exclude, Number(nowMs), Number(nowMs - LiveWindowMs), Number(max)});
    for (int i = 0; i < rows.Rows(); ++i) listed.push_back({rows.Text(i, 0), rows.Text(i, 1)});
    return listed;
}

// Deleting and reading in one statement is what hands each row out once. Every row becomes its own
// entry with one local peer, so two players of the same match on this front give two entries with
// the same match id. A row whose relay match no longer exists is deleted without an entry.
std::vector<SharedMatch> ClusterStore::CollectMatched() {
    std::vector<SharedMatch> matches;
    auto db = pool_.Borrow();
    if (!db) return matches;
    PgResult rows = (*db)->Run(
        "WITH done AS (DELETE FROM searches WHERE front = $1 AND match_id IS NOT NULL "
        "RETURNING match_id, peer_id, connection) "
        "SELECT done.match_id, done.peer_id, done.connection, m.short_code, m.match_data, m.participants, r.id, "
        "r.host, r.port FROM done JOIN relay_matches m ON m.id = done.match_id JOIN servers r ON r.id = m.relay_id",
        {server_});
    for (int i = 0; i < rows.Rows(); ++i) {
        matches.push_back({rows.Text(i, 0), rows.Text(i, 3), rows.Text(i, 4), rows.Text(i, 5),
                           {rows.Text(i, 6), rows.Text(i, 7), static_cast<int>(IntOf(rows, i, 8))},
                           {{static_cast<int>(IntOf(rows, i, 1)), static_cast<ConnectionId>(IntOf(rows, i, 2))}}});
    }
    return matches;
}

bool ClusterStore::SetSeatToken(const std::string& matchId, int peerId, const std::string& tokenHash) {
    auto db = pool_.Borrow();
    return db && (*db)->Run("UPDATE relay_seats SET token_hash = $3 WHERE match_id = $1 AND peer_id = $2",
                            {matchId, Number(peerId), tokenHash})
                     .Ok();
}

// Index 0 holds peer 1. A seat without a hash keeps its place as an empty text, so the seats after
// it do not shift. Another relay's match looks the same as an unknown one.
std::optional<std::vector<std::string>> ClusterStore::SeatsOf(const std::string& matchId) {
    auto db = pool_.Borrow();
    if (!db) return std::nullopt;
    PgResult rows = (*db)->Run("SELECT s.token_hash FROM relay_seats s JOIN relay_matches m ON m.id = s.match_id "
                               "WHERE s.match_id = $1 AND m.relay_id = $2 ORDER BY s.peer_id",
                               {matchId, server_});
    if (rows.Rows() == 0) return std::nullopt;
    std::vector<std::string> hashes;
    for (int i = 0; i < rows.Rows(); ++i) hashes.push_back(rows.Value(i, 0).value_or(""));
    return hashes;
}

// A match a front has just recorded is not in `live` yet, so age must tell it from one that nobody
// joined. With unjoinedBeforeMs at 50000, a match not live goes if created at 49999 and stays if
// created at 50000. With 0, just the ended ones go.
bool ClusterStore::SyncMatches(const std::vector<std::string>& live, const std::vector<std::string>& ended,
                               std::int64_t unjoinedBeforeMs) {
    auto db = pool_.Borrow();
    return db && (*db)->Run("DELETE FROM relay_matches WHERE relay_id = $1 AND (id = ANY ($2::text[]) "
                            "OR (created_at < $3 AND NOT (id = ANY ($4::text[]))))",
                            {server_, TextArray(ended), Number(unjoinedBeforeMs), TextArray(live)})
                     .Ok();
}

}  // namespace server
