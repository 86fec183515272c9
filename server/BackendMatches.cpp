// Matchmaking, pending matches, match found, and joining and leaving the relay.
#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/match/ShortCodes.h"
#include "server/protocol/Fields.h"
#include "server/protocol/Limits.h"

namespace server {
namespace {

constexpr std::size_t MatchIdBytes = 16;
constexpr std::size_t PendingIdBytes = 8;

Json PeersJson(const std::vector<int>& peers) { return Json(peers); }

}  // namespace

void Backend::Matchmaking(const Request& request) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    std::string why;
    auto code = fields::String(request.Body, "matchShortCode", 1, 64, why);
    if (!code) return Fail(request, "badRequest", why);
    ShortCodeRule rule = RuleOf(*code);
    if (rule == ShortCodeRule::Unknown) return Fail(request, "unknownShortCode", "unknown match short code");

    if (request.Body.contains("action")) {
        auto action = fields::String(request.Body, "action", 1, 16, why);
        if (!action || *action != "cancel") return Fail(request, "badRequest", "the only action is \"cancel\"");
        if (!cluster_) {
            matchmaker_.Cancel(*accountId, *code);
        } else if (!cluster_->Cancel(*accountId, *code)) {
            return Fail(request, "internal", "store unavailable");
        }
        return Reply(request, Json::object());
    }
    if (rule == ShortCodeRule::CancelOnly) return Fail(request, "unknownShortCode", "this short code is only cancelled");

    MatchRequest match{request.Connection, *accountId, "", *code, 0, Json::object(), Json::object()};
    if (request.Body.contains("skill")) {
        auto skill = fields::Int(request.Body, "skill", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), why);
        if (!skill) return Fail(request, "badRequest", why);
        match.Skill = *skill;
    }
    auto matchData = fields::OptionalObject(request.Body, "matchData", limits::MatchDataBytes, why);
    auto participantData = fields::OptionalObject(request.Body, "participantData", limits::MatchDataBytes, why);
    if (!matchData || !participantData) return Fail(request, "badRequest", why);
    match.MatchData = std::move(*matchData);
    match.ParticipantData = std::move(*participantData);

    bool failed = false;
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, "internal", "store unavailable");
    match.DisplayName = account->DisplayName;

    std::optional<std::string> pendingId;
    if (rule == ShortCodeRule::Pending && match.MatchData.contains("host")) {
        auto hostsRecord = match.MatchData.find("pendingmatchid");
        if (hostsRecord != match.MatchData.end()) {
            if (!hostsRecord->is_string() || !fields::IsRecordId(hostsRecord->get<std::string>()))
                return Fail(request, "badRequest", "bad \"pendingmatchid\" in the match data");
            // The host owns the records kept under its pending match id.
            for (const char* kind : {"pendingmatch", "lobby"}) {
                StoreResult claim = store_.ClaimRecord(kind, hostsRecord->get<std::string>(), *accountId);
                if (claim == StoreResult::Conflict) return Fail(request, "forbidden", "that pending match id is taken");
                if (claim == StoreResult::Failed) return Fail(request, "internal", "store unavailable");
            }
        }
        pendingId = "pm" + RandomHex(PendingIdBytes);
    }
    if (cluster_) return SubmitShared(request, match, pendingId);
    Reply(request, Json::object());
    if (auto pairing = matchmaker_.Submit(std::move(match), clock_(), std::move(pendingId))) StartMatch(std::move(*pairing));
}

void Backend::FindPendingMatches(const Request& request) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    std::string why;
    auto code = fields::String(request.Body, "matchShortCode", 1, 64, why);
    if (!code) return Fail(request, "badRequest", why);
    int max = limits::MaxPendingMatchesListed;
    if (request.Body.contains("maxMatchesToFind")) {
        auto asked = fields::Int(request.Body, "maxMatchesToFind", 0, std::numeric_limits<int>::max(), why);
        if (!asked) return Fail(request, "badRequest", why);
        max = std::min(max, *asked);
    }
    Json listed = Json::array();
    if (cluster_) {
        for (const auto& pending : cluster_->ListPending(*code, *accountId, max, WallMilliseconds())) {
            listed.push_back({{"id", pending.Id}, {"matchShortCode", *code}, {"matchData", ObjectFromText(pending.MatchData)}});
        }
        return Reply(request, {{"pendingMatches", listed}});
    }
    for (const auto& pending : matchmaker_.ListPending(*code, *accountId, static_cast<std::size_t>(max))) {
        listed.push_back({{"id", pending.Id}, {"matchShortCode", pending.ShortCode}, {"matchData", pending.MatchData}});
    }
    Reply(request, {{"pendingMatches", listed}});
}

void Backend::JoinPendingMatch(const Request& request) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    std::string why;
    auto code = fields::String(request.Body, "matchShortCode", 1, 64, why);
    auto pendingId = fields::String(request.Body, "pendingMatchId", 1, limits::RecordIdMax, why);
    if (!code || !pendingId) return Fail(request, "badRequest", why);
    bool failed = false;
    auto account = store_.FindAccount(*accountId, &failed);
    if (!account) return Fail(request, "internal", "store unavailable");
    MatchRequest joiner{request.Connection, *accountId, account->DisplayName, *code, 0, Json::object(), Json::object()};
    if (cluster_) return JoinShared(request, joiner, *pendingId);
    auto joined = matchmaker_.Join(joiner, *pendingId);
    if (auto* refusal = std::get_if<JoinRefusal>(&joined)) {
        if (*refusal == JoinRefusal::OwnMatch) return Fail(request, "forbidden", "that is your own pending match");
        return Fail(request, "notFound", "no such pending match");
    }
    Reply(request, Json::object());
    StartMatch(std::get<Pairing>(std::move(joined)));
}

void Backend::StartMatch(Pairing pairing) {
    std::string matchId = RandomHex(MatchIdBytes);
    std::vector<std::string> tokens;
    std::vector<std::string> hashes;
    std::vector<SharedRequest> peers;
    for (const MatchRequest& member : pairing.Participants) {
        tokens.push_back(RandomHex(AccessTokenBytes));
        hashes.push_back(HashToken(tokens.back()));
        peers.push_back(SharedOf(member));
    }
    Json participants = Json::parse(ParticipantsText(peers));
    relay_.CreateMatch(matchId, std::move(hashes), clock_());
    store_.LogMatch(matchId, pairing.ShortCode, DumpJson(participants), WallSeconds());
    LogInfo("match " + matchId + " made under " + pairing.ShortCode);
    for (std::size_t i = 0; i < pairing.Participants.size(); ++i) {
        Notify(pairing.Participants[i].Connection, "matchFound",
               {{"matchId", matchId},
                {"matchShortCode", pairing.ShortCode},
                {"host", options_.PublicHost},
                {"port", options_.Port},
                {"accessToken", tokens[i]},
                {"matchData", pairing.MatchData},
                {"participants", participants}});
    }
}

void Backend::RelayJoin(const Request& request) {
    std::string why;
    auto matchId = fields::String(request.Body, "matchId", 1, limits::TokenChars, why);
    auto token = fields::String(request.Body, "accessToken", 1, limits::TokenChars, why);
    if (!matchId || !token) return Fail(request, "badRequest", why);
    if (cluster_) LoadRelayMatch(*matchId);
    std::optional<RelaySeatChange> leftBefore;
    auto change = relay_.Join(request.Connection, *matchId, *token, clock_(), leftBefore);
    if (leftBefore) ReportSeatChange(*leftBefore, "peerDisconnected");
    if (!change) {
        LogWarning("relay join refused for connection " + std::to_string(request.Connection));
        return Fail(request, "forbidden", "wrong match or access token");
    }
    if (change->Replaced) {
        transport_.Disconnect(*change->Replaced);
        Disconnected(*change->Replaced);
    }
    Reply(request, {{"peerId", change->PeerId}, {"activePeers", PeersJson(change->ActivePeers)}});
    ReportSeatChange(*change, "peerConnected");
}

void Backend::RelayLeave(const Request& request) {
    if (auto change = relay_.Leave(request.Connection, clock_())) ReportSeatChange(*change, "peerDisconnected");
    Reply(request, Json::object());
}

void Backend::ReportSeatChange(const RelaySeatChange& change, std::string_view notification) {
    for (ConnectionId other : change.Others) {
        Notify(other, notification, {{"peerId", change.PeerId}, {"activePeers", PeersJson(change.ActivePeers)}});
    }
}

}  // namespace server
