// Custom events (per-account data, pending-match records, lobby records) and operator properties.
#include "server/Backend.h"
#include "server/ServerLog.h"

namespace server {
namespace {

using protocol::ErrorCode;

// The kind is part of a record's key, so a pending match and a lobby can share one id without
// overwriting each other.
constexpr const char* PendingMatchKind = "pendingmatch";
constexpr const char* LobbyKind = "lobby";
// One record per member a host's pending match was paired with, owned by the host.
constexpr const char* LobbyMemberKind = "lobbymember";

// Lobby "L1" and account "A7" give "L1/A7". Admission writes and the lobby read looks up through
// this one function, so both agree on the form.
std::string MemberRecordId(const std::string& lobbyId, const std::string& accountId) {
    return lobbyId + "/" + accountId;
}

}  // namespace

// Works for matches that grew from a pending match, whose id in the match data doubles as the
// lobby id. Other matches, and lobbies with no record yet, are left alone.
void Backend::AdmitLobbyMembers(const protocol::MatchFound& found) {
    auto id = found.MatchData.find(protocol::PendingMatchIdKey);
    if (id == found.MatchData.end() || !id->is_string()) return;
    const std::string lobbyId = id->get<std::string>();
    auto lobby = store_.GetRecord(LobbyKind, lobbyId);
    if (!lobby) return;
    for (const auto& participant : found.Participants) {
        // The host needs no membership, since GetNewLobbyData lets the lobby's owner through
        // directly.
        if (!participant.Id || *participant.Id == lobby->Owner) continue;
        // Claimed in the host's name, not the member's, because the read accepts a membership only
        // if its owner is also the lobby's owner. A failure is logged and the remaining
        // participants are still tried.
        if (store_.ClaimRecord(LobbyMemberKind, MemberRecordId(lobbyId, *participant.Id), lobby->Owner) != StoreResult::Ok)
            LogWarning("a member of lobby " + lobbyId + " could not be admitted");
    }
}

// Picks the action by event key. The helpers below answer the request themselves when they fail,
// so a branch that gets nothing back must simply return; replying again would send two answers for
// one request.
void Backend::Event(const Request& request, const protocol::Event& event) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    std::string why;
    // The event's attributes as its record; a fault in them is the request's.
    auto attributesOf = [&]<class E>() -> std::optional<E> {
        // The wanted message type cannot be deduced from an argument, hence the explicit
        // operator() calls in the branches.
        auto attributes = protocol::Read<E>(event.Attributes, why);
        if (!attributes) Fail(request, ErrorCode::BadRequest, why);
        return attributes;
    };
    auto replyScriptData = [&](Json scriptData) { Reply(request, protocol::EventReply{std::move(scriptData)}); };
    auto stored = [&](bool ok) {
        if (ok) replyScriptData(Json::object());
        else Fail(request, ErrorCode::Internal, "cannot store it");
    };
    // For records with an owner: a conflict means another account holds that id and is answered as
    // forbidden, not as a storage failure.
    auto written = [&](StoreResult result) {
        if (result == StoreResult::Conflict) return Fail(request, ErrorCode::Forbidden, "that record belongs to another host");
        stored(result == StoreResult::Ok);
    };
    // Separates a failing store from an absent record. A record that exists but has no data also
    // counts as absent, so callers may use Data unchecked.
    auto readRecord = [&](const char* kind, const std::string& id) -> std::optional<OwnedRecord> {
        bool failed = false;
        auto record = store_.GetRecord(kind, id, &failed);
        if (failed) Fail(request, ErrorCode::Internal, "store unavailable");
        else if (!record || !record->Data) Fail(request, ErrorCode::NotFound, "nothing stored under that id");
        else return record;
        return std::nullopt;
    };
    auto read = [&](const char* kind, const std::string& id) -> std::optional<std::string> {
        auto record = readRecord(kind, id);
        return record ? record->Data : std::nullopt;
    };

    if (event.EventKey == protocol::SetPlayerAppearance::Name) {
        auto appearance = attributesOf.operator()<protocol::SetPlayerAppearance>();
        if (!appearance) return;
        // What is stored is the parsed message written out again, not the raw attributes.
        // AccountDetails reads it back under the same key.
        return stored(store_.SetAccountData(*accountId, std::string(protocol::AppearanceKey),
                                            DumpJson(protocol::Write(*appearance))));
    }
    if (event.EventKey == protocol::SetMyPrivateData::Name) {
        auto data = attributesOf.operator()<protocol::SetMyPrivateData>();
        if (!data) return;
        // The key must stay the same as in the GetMyPrivateData branch, or saved controls would no
        // longer be found.
        return stored(store_.SetAccountData(*accountId, "controls", data->Controls));
    }
    if (event.EventKey == protocol::GetMyPrivateData::Name) {
        bool failed = false;
        // An account that has saved nothing is no error: the reply then carries no controls.
        auto controls = store_.GetAccountData(*accountId, "controls", &failed);
        if (failed) return Fail(request, ErrorCode::Internal, "store unavailable");
        return replyScriptData(protocol::Write(protocol::PrivateData{controls}));
    }
    if (event.EventKey == protocol::WritePendingMatchInfo::Name) {
        auto info = attributesOf.operator()<protocol::WritePendingMatchInfo>();
        if (!info) return;
        // The caller becomes the owner, so a different account writing under the same pending id
        // is refused.
        return written(store_.WriteRecord(PendingMatchKind, info->PendingMatchId, *accountId, DumpJson(protocol::Write(*info))));
    }
    if (event.EventKey == protocol::ReadPendingMatchInfo::Name) {
        auto asked = attributesOf.operator()<protocol::ReadPendingMatchInfo>();
        if (!asked) return;
        auto data = read(PendingMatchKind, asked->PendingMatchId);
        if (!data) return;
        Json parsed = Json::parse(*data, nullptr, false);
        // Stored text that does not parse to an object is answered as an empty one.
        return replyScriptData(parsed.is_object() ? parsed : Json::object());
    }
    if (event.EventKey == protocol::PostNewLobbyData::Name) {
        auto posted = attributesOf.operator()<protocol::PostNewLobbyData>();
        if (!posted) return;
        // Members parse what they fetch; a record that is no JSON object never reaches them.
        if (!protocol::ParseMessage(posted->LobbyData, &why))
            return Fail(request, ErrorCode::BadRequest, "the lobby data is not a JSON object: " + why);
        // The text is stored exactly as posted; the parse above is just a check.
        return written(store_.WriteRecord(LobbyKind, posted->LobbyId, *accountId, posted->LobbyData));
    }
    if (event.EventKey == protocol::GetNewLobbyData::Name) {
        auto asked = attributesOf.operator()<protocol::GetNewLobbyData>();
        if (!asked) return;
        // Existence is settled before membership, so an unknown lobby gives not found and an
        // outsider gets forbidden.
        auto record = readRecord(LobbyKind, asked->LobbyId);
        if (!record) return;
        if (record->Owner != *accountId) {
            bool failed = false;
            auto member = store_.GetRecord(LobbyMemberKind, MemberRecordId(asked->LobbyId, *accountId), &failed);
            if (failed) return Fail(request, ErrorCode::Internal, "store unavailable");
            // Comparing owners matters as much as finding the membership: one claimed under a
            // different host does not open this lobby.
            if (!member || member->Owner != record->Owner)
                return Fail(request, ErrorCode::Forbidden, "only the lobby's members read its record");
        }
        return replyScriptData(protocol::Write(protocol::LobbyData{*record->Data}));
    }
    // Reached when no key matched, as each branch above returns.
    Fail(request, ErrorCode::NotFound, "unknown event");
}

void Backend::GetProperty(const Request& request, const protocol::GetProperty& get) {
    // Names outside the protocol's fixed set are refused before the store is asked.
    if (!protocol::IsOneOf(protocol::Properties{}, get.PropertyShortCode))
        return Fail(request, ErrorCode::NotFound, "unknown property");
    bool failed = false;
    auto value = store_.GetProperty(get.PropertyShortCode, &failed);
    if (failed) return Fail(request, ErrorCode::Internal, "store unavailable");
    // An unset property and one whose text is damaged both reach the client as an empty object; a
    // failing store was already answered as an error.
    Json property = value ? Json::parse(*value, nullptr, false) : Json::object();
    Reply(request, protocol::GetPropertyReply{property.is_object() ? property : Json::object()});
}

}  // namespace server
