// Matchmaking, pending matches, match found, and joining and leaving the relay.
#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/match/ShortCodes.h"

namespace server {
namespace {

using protocol::ErrorCode;

// RandomHex writes two digits per byte, so a match id has 32 characters and a pending id has 16
// after its "pm" prefix.
constexpr std::size_t MatchIdBytes = 16;
constexpr std::size_t PendingIdBytes = 8;

}  // namespace

// A cancel returns early, and what remains is a search. With a cluster, SubmitShared takes the
// search over and no reply is sent here.
void Backend::Matchmaking(const Request& request, const protocol::Matchmaking& search) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    ShortCodeRule rule = RuleOf(search.MatchShortCode);
    if (rule == ShortCodeRule::Unknown) return Fail(request, ErrorCode::UnknownShortCode, "unknown match short code");

    if (search.Action) {
        if (*search.Action != protocol::CancelAction)
            return Fail(request, ErrorCode::BadRequest, "the only action is \"cancel\"");
        if (!cluster_) {
            matchmaker_.Cancel(*accountId, search.MatchShortCode);
        } else if (!cluster_->Cancel(*accountId, search.MatchShortCode)) {
            return Fail(request, ErrorCode::Internal, "store unavailable");
        }
        return Reply(request, protocol::Empty{});
    }
    // Comes after the action branch so that a code of this rule can still be cancelled; only
    // starting a search under it is refused.
    if (rule == ShortCodeRule::CancelOnly)
        return Fail(request, ErrorCode::UnknownShortCode, "this short code is only cancelled");

    MatchRequest match{request.Connection, *accountId, "", search.MatchShortCode, search.Skill.value_or(0),
                       search.MatchData, search.ParticipantData};
    bool failed = false;
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, ErrorCode::Internal, "store unavailable");
    match.DisplayName = account->DisplayName;

    std::optional<std::string> pendingId;
    // Only a host under a pending rule gets a pending id; other searches are submitted without
    // one.
    if (rule == ShortCodeRule::Pending && match.MatchData.contains(protocol::HostKey)) {
        auto hostsRecord = match.MatchData.find(protocol::PendingMatchIdKey);
        if (hostsRecord != match.MatchData.end()) {
            if (!hostsRecord->is_string() || !protocol::Fits(hostsRecord->get<std::string>(), protocol::rules::RecordId))
                return Fail(request, ErrorCode::BadRequest, "bad \"pendingmatchid\" in the match data");
            // The host owns the records kept under its pending match id.
            for (const char* kind : {"pendingmatch", "lobby"}) {
                // Both kinds must be claimed before the search goes on: a conflict or a store
                // failure returns here, with no pending id drawn and nothing submitted.
                StoreResult claim = store_.ClaimRecord(kind, hostsRecord->get<std::string>(), *accountId);
                if (claim == StoreResult::Conflict) return Fail(request, ErrorCode::Forbidden, "that pending match id is taken");
                if (claim == StoreResult::Failed) return Fail(request, ErrorCode::Internal, "store unavailable");
            }
        }
        pendingId = "pm" + RandomHex(PendingIdBytes);
    }
    if (cluster_) return SubmitShared(request, match, pendingId);
    // The reply goes out before Submit because Submit may pair at once, and StartMatch then sends
    // match-found; the other order could give the client its match before the answer to its
    // search.
    Reply(request, protocol::Empty{});
    if (auto pairing = matchmaker_.Submit(std::move(match), clock_(), std::move(pendingId))) StartMatch(std::move(*pairing), RandomHex(MatchIdBytes));
}

void Backend::FindPendingMatches(const Request& request, const protocol::FindPendingMatches& find) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    // Without a requested maximum INT32_MAX stands in, so the protocol limit wins. A negative
    // request turns into a huge unsigned number and ends at the limit too, while 0 stays 0.
    std::size_t max = std::min(protocol::limits::MaxPendingMatchesListed,
                               static_cast<std::size_t>(find.MaxMatchesToFind.value_or(INT32_MAX)));
    protocol::FindPendingMatchesReply listed;
    if (cluster_) {
        for (const auto& pending : cluster_->ListPending(find.MatchShortCode, *accountId, static_cast<int>(max), WallMilliseconds()))
            listed.PendingMatches.push_back({pending.Id, find.MatchShortCode, ObjectFromText(pending.MatchData)});
        return Reply(request, listed);
    }
    for (const auto& pending : matchmaker_.ListPending(find.MatchShortCode, *accountId, max)) {
        listed.PendingMatches.push_back({pending.Id, pending.ShortCode, pending.MatchData});
    }
    Reply(request, listed);
}

void Backend::JoinPendingMatch(const Request& request, const protocol::JoinPendingMatch& join) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    bool failed = false;
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, ErrorCode::Internal, "store unavailable");
    MatchRequest joiner{request.Connection, *accountId, account->DisplayName, join.MatchShortCode, 0, Json::object(),
                        Json::object()};
    if (cluster_) return JoinShared(request, joiner, join.PendingMatchId);
    // Drawn before Join, which takes it as an argument. It goes unused when the join is refused or
    // when the pairing names an existing match in JoinsMatch.
    const std::string matchId = RandomHex(MatchIdBytes);
    auto joined = matchmaker_.Join(joiner, join.PendingMatchId, matchId);
    if (auto* refusal = std::get_if<JoinRefusal>(&joined)) {
        if (*refusal == JoinRefusal::OwnMatch) return Fail(request, ErrorCode::Forbidden, "that is your own pending match");
        return Fail(request, ErrorCode::NotFound, "no such pending match");
    }
    Pairing& pairing = std::get<Pairing>(joined);
    // The match already exists on the relay, so a seat is added to it. JoinLobbyMatch sends the
    // reply itself because the relay can still turn the seat down.
    if (pairing.JoinsMatch) return JoinLobbyMatch(request, pairing);
    Reply(request, protocol::Empty{});
    StartMatch(std::move(pairing), matchId);
}

// Leaves AccessToken empty for the callers to fill in. Peer ids follow the order of Participants
// from 1, so the third entry is peer 3, and the relay's seats have to be numbered the same way.
protocol::MatchFound Backend::MatchFoundOf(const Pairing& pairing, const std::string& matchId) const {
    protocol::MatchFound found{matchId, pairing.ShortCode, options_.PublicHost, options_.Port, "", pairing.MatchData, {}};
    for (std::size_t i = 0; i < pairing.Participants.size(); ++i) {
        const MatchRequest& member = pairing.Participants[i];
        found.Participants.push_back(
            {static_cast<int>(i + 1), member.AccountId, member.DisplayName, member.ParticipantData});
    }
    return found;
}

// The tokens and hashes run parallel to Participants: the relay gets the hashes, each player the
// plain token. The relay's match is created before the notifications, since a notified player may
// join straight away.
void Backend::StartMatch(Pairing pairing, const std::string& matchId) {
    protocol::MatchFound found = MatchFoundOf(pairing, matchId);
    std::vector<std::string> tokens;
    std::vector<std::string> hashes;
    for (std::size_t i = 0; i < pairing.Participants.size(); ++i) {
        tokens.push_back(RandomHex(AccessTokenBytes));
        hashes.push_back(HashToken(tokens.back()));
    }
    relay_.CreateMatch(found.MatchId, std::move(hashes), clock_());
    AdmitLobbyMembers(found);
    // Taken from the protocol's own form of the message, so the log holds the participants as
    // clients see them; the access token lies outside this part.
    Json participants = protocol::Write(found)["participants"];
    store_.LogMatch(found.MatchId, pairing.ShortCode, DumpJson(participants), WallSeconds());
    LogInfo("match " + found.MatchId + " made under " + pairing.ShortCode);
    for (std::size_t i = 0; i < pairing.Participants.size(); ++i) {
        found.AccessToken = tokens[i];
        Notify(pairing.Participants[i].Connection, found);
    }
}

void Backend::JoinLobbyMatch(const Request& request, const Pairing& pairing) {
    protocol::MatchFound found = MatchFoundOf(pairing, *pairing.JoinsMatch);
    found.AccessToken = RandomHex(AccessTokenBytes);
    const std::optional<int> peer = relay_.AddSeat(found.MatchId, HashToken(found.AccessToken));
    // The newcomer is the last participant, so as third member it must get peer 3. An empty
    // optional differs from any number, so a refused seat and an unexpected seat number take the
    // same path.
    if (peer != static_cast<int>(found.Participants.size())) {
        // Everyone left the lobby's match and the relay forgot it: the lobby is over.
        matchmaker_.EndLobbyOfMatch(found.MatchId);
        return Fail(request, ErrorCode::NotFound, "no such pending match");
    }
    Reply(request, protocol::Empty{});
    AdmitLobbyMembers(found);
    LogInfo("a member joined lobby match " + found.MatchId);
    Notify(request.Connection, found);
}

void Backend::RelayJoin(const Request& request, const protocol::RelayJoin& join) {
    if (cluster_) LoadRelayMatch(join.MatchId);
    std::optional<RelaySeatChange> leftBefore;
    auto change = relay_.Join(request.Connection, join.MatchId, join.AccessToken, clock_(), leftBefore);
    // Reported before the result is looked at: the connection can have given up an earlier seat
    // even when this join is refused, and that seat's peers must hear of it.
    if (leftBefore) ReportSeatChange<protocol::PeerDisconnected>(*leftBefore);
    if (!change) {
        LogWarning("relay join refused for connection " + std::to_string(request.Connection));
        return Fail(request, ErrorCode::Forbidden, "wrong match or access token");
    }
    if (change->Replaced) {
        // Another connection held this seat. It is dropped and run through Disconnected before the
        // new holder is answered.
        transport_.Disconnect(*change->Replaced);
        Disconnected(*change->Replaced);
    }
    Reply(request, protocol::RelayJoinReply{{change->PeerId, change->ActivePeers}});
    ReportSeatChange<protocol::PeerConnected>(*change);
}

void Backend::RelayLeave(const Request& request, const protocol::RelayLeave&) {
    if (auto change = relay_.Leave(request.Connection, clock_())) ReportSeatChange<protocol::PeerDisconnected>(*change);
    Reply(request, protocol::Empty{});
}

template <class N>
void Backend::ReportSeatChange(const RelaySeatChange& change) {
    for (ConnectionId other : change.Others) Notify(other, N{{change.PeerId, change.ActivePeers}});
}
// The template's body is in this source file, so other sources can link to this form only through
// the explicit instantiation. RelayJoin above already instantiates the PeerConnected form.
template void Backend::ReportSeatChange<protocol::PeerDisconnected>(const RelaySeatChange&);

}  // namespace server
