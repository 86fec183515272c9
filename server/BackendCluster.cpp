// Fronts and relays that share one database: searches and pending matches every front sees,
// matches handed to a relay process, and what each role answers.
#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/match/ShortCodes.h"

namespace server {
namespace {

using protocol::ErrorCode;

// Fractions of a millisecond are cut off: 1.5 seconds gives 1500, 0.0004 gives 0.
std::int64_t Milliseconds(double seconds) { return static_cast<std::int64_t>(seconds * 1000); }

// Bounds the pairing done in one refresh, so a long backlog is spread over several refreshes
// instead of holding up the loop.
constexpr int MaxPairedPerRefresh = 64;

}  // namespace

// Hello is common to both special roles, because a client greets whichever process it connects to.
// A relay thus answers hello, join and leave, but not a login.
bool Backend::RoleServes(std::string_view op) const {
    const bool relaying = op == protocol::RelayJoin::Name || op == protocol::RelayLeave::Name;
    switch (options_.Role) {
    case ServerRole::Front: return !relaying;
    case ServerRole::Relay: return relaying || op == protocol::Hello::Name;
    case ServerRole::All: break;
    }
    return true;
}

SharedRequest Backend::SharedOf(const MatchRequest& match) {
    return {match.Connection,  match.AccountId,           match.DisplayName,
            match.ShortCode,   match.Skill,               DumpJson(match.MatchData),
            DumpJson(match.ParticipantData)};
}

// Text from the database is not trusted to parse; callers can rely on getting an object.
Json Backend::ObjectFromText(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_object() ? parsed : Json::object();
}

// A search with a pending id is listed for others to join and gets the pending timeout; it is not
// paired automatically. Without one, it is paired if its short code's rule says so.
void Backend::SubmitShared(const Request& request, const MatchRequest& match,
                           const std::optional<std::string>& pendingId) {
    const bool pairs = !pendingId && RuleOf(match.ShortCode) == ShortCodeRule::Pairing;
    const double timeout = pendingId ? options_.PendingTimeoutSeconds : options_.MatchmakingTimeoutSeconds;
    auto result = cluster_->Submit(SharedOf(match), pendingId, pairs, WallMilliseconds(), Milliseconds(timeout));
    if (result.Kind == ClusterStore::Outcome::Failed) return Fail(request, ErrorCode::Internal, "store unavailable");
    // The acknowledgement goes out before any match notification, so the client sees its search
    // accepted first. Finding no relay is no error here: the search stays, and ClusterTick tries
    // again.
    Reply(request, protocol::Empty{});
    if (result.Kind == ClusterStore::Outcome::NoRelay) LogWarning("no relay has room for a match; the search waits");
    if (result.Match) TellSharedMatch(*result.Match, true);
}

// Unlike a search, a join does not wait for a relay: when none has room it is refused and the
// client must ask again.
void Backend::JoinShared(const Request& request, const MatchRequest& joiner, const std::string& pendingId) {
    auto result = cluster_->Join(SharedOf(joiner), pendingId, WallMilliseconds());
    switch (result.Kind) {
    case ClusterStore::Outcome::Matched:
        Reply(request, protocol::Empty{});
        return TellSharedMatch(*result.Match, true);
    case ClusterStore::Outcome::OwnMatch: return Fail(request, ErrorCode::Forbidden, "that is your own pending match");
    case ClusterStore::Outcome::NotFound: return Fail(request, ErrorCode::NotFound, "no such pending match");
    case ClusterStore::Outcome::NoRelay:
        LogWarning("no relay has room for a match; a join was refused");
        return Fail(request, ErrorCode::Internal, "no relay has room for the match; try again shortly");
    default: return Fail(request, ErrorCode::Internal, "store unavailable");
    }
}

// Tells this front's own players about a match. madeHere is true when a request on this front made
// it, and false when it was collected from the database; bookkeeping belongs to the first case, so
// it is not repeated by each front involved.
void Backend::TellSharedMatch(const SharedMatch& match, bool madeHere) {
    Json participants = Json::parse(match.Participants, nullptr, false);
    // The match as the database holds it, read as the message it becomes.
    std::string why;
    // Going through Read applies the message's own checks to stored data. The access token is a
    // filler, replaced for each player before sending.
    std::optional<protocol::MatchFound> found = protocol::Read<protocol::MatchFound>(
        Json{{"matchId", match.MatchId},
             {"matchShortCode", match.ShortCode},
             {"host", match.Relay.Host},
             {"port", match.Relay.Port},
             {"accessToken", "-"},
             {"matchData", ObjectFromText(match.MatchData)},
             {"participants", participants.is_array() ? participants : Json::array()}},
        why);
    if (!found) LogError("match " + match.MatchId + " in the database is malformed: " + why);
    if (madeHere) {
        if (found) AdmitLobbyMembers(*found);
        // A later joiner enters a match that already exists, so it gets no second entry in the
        // match log.
        if (match.LaterLobbyJoin) {
            LogInfo("a member joined lobby match " + match.MatchId);
        } else {
            store_.LogMatch(match.MatchId, match.ShortCode, match.Participants, WallSeconds());
            LogInfo("match " + match.MatchId + " made under " + match.ShortCode + " on relay " + match.Relay.Id);
        }
    }
    for (const auto& [peerId, connection] : match.LocalPeers) {
        // Each seat has its own token. Its hash must be stored before the player is notified, or
        // the player could reach the relay before the relay can recognise the token. A malformed
        // match or failed write is reported to that player as no match.
        std::string token = RandomHex(AccessTokenBytes);
        // Only the hash goes to the database, where the relay reads it when the player joins.
        if (!found || !cluster_->SetSeatToken(match.MatchId, peerId, HashToken(token))) {
            Notify(connection, protocol::MatchNotFound{match.ShortCode});
            continue;
        }
        found->AccessToken = token;
        Notify(connection, *found);
    }
}

void Backend::LoadRelayMatch(const std::string& matchId) {
    // When no seats come back, the relay's present knowledge of the match is left alone.
    if (auto seats = cluster_->SeatsOf(matchId)) relay_.UpdateMatch(matchId, *seats, clock_());
}

void Backend::StartHeartbeat() {
    const bool relay = options_.Role == ServerRole::Relay;
    // A front reports a capacity of 0, as it carries no matches.
    heartbeat_ = std::make_unique<ClusterHeartbeat>(
        *cluster_,
        ClusterHeartbeat::Self{options_.Role, options_.PublicHost, options_.Port, relay ? options_.RelayCapacity : 0},
        WallMilliseconds);
}

// Without a cluster this does nothing. ClusterTick must not run afterwards, because it uses the
// heartbeat released here.
void Backend::Withdraw() {
    if (!cluster_) return;
    heartbeat_.reset();  // so no refresh writes the row again after it is gone
    cluster_->Withdraw();
}

// Two clocks are at work: the steady one spaces the refreshes, while wall time is what other
// processes can compare.
void Backend::ClusterTick(double now) {
    const std::int64_t nowMs = WallMilliseconds();
    const bool relay = options_.Role == ServerRole::Relay;
    if (now - lastClusterRefresh_ >= ClusterRefreshSeconds) {
        lastClusterRefresh_ = now;
        if (relay) {
            // The last argument is a cutoff: with UnjoinedMatchSeconds at 60 and the time at
            // 1,000,000 ms, it is 940,000.
            heartbeat_->LoopAlive(relay_.MatchIds(), std::move(endedMatches_),
                                  nowMs - Milliseconds(options_.UnjoinedMatchSeconds));
            // A moved-from vector has unspecified contents, so it is emptied before new ended
            // matches are added.
            endedMatches_.clear();
        } else {
            heartbeat_->LoopAlive();
            // Searches that met no relay with room when they came get another chance.
            for (const auto& match : cluster_->PairWaiting(nowMs, MaxPairedPerRefresh))
                store_.LogMatch(match.MatchId, match.ShortCode, match.Participants, WallSeconds());
        }
    }
    // What follows is for fronts, and runs on each call rather than once per refresh, so players
    // hear of results without waiting for the next one.
    if (relay) return;
    for (const auto& expired : cluster_->Expire(nowMs)) Notify(expired.Connection, protocol::MatchNotFound{expired.ShortCode});
    for (const auto& match : cluster_->CollectMatched()) TellSharedMatch(match, false);
}

}  // namespace server
