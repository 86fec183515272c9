// Custom events (per-account data, pending-match records, lobby records) and operator properties.
#include "server/Backend.h"
#include "server/protocol/Fields.h"
#include "server/protocol/Limits.h"
#include "server/store/Properties.h"

namespace server {
namespace {

constexpr const char* PendingMatchKind = "pendingmatch";
constexpr const char* LobbyKind = "lobby";

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

const Json& AttributesOf(const Json& body) {
    static const Json none = Json::object();
    auto it = body.find("attributes");
    return it != body.end() && it->is_object() ? *it : none;
}

}  // namespace

void Backend::Event(const Request& request) {
    const std::string* accountId = RequireLogin(request);
    if (!accountId) return;
    std::string why;
    auto eventKey = fields::String(request.Body, "eventKey", 1, 64, why);
    if (!eventKey) return Fail(request, "badRequest", why);
    const Json& attributes = AttributesOf(request.Body);
    auto replyScriptData = [&](const Json& scriptData) { Reply(request, {{"scriptData", scriptData}}); };
    auto stored = [&](bool ok) {
        if (ok) replyScriptData(Json::object());
        else Fail(request, "internal", "cannot store it");
    };
    auto written = [&](StoreResult result) {
        if (result == StoreResult::Conflict) return Fail(request, "forbidden", "that record belongs to another host");
        stored(result == StoreResult::Ok);
    };
    auto read = [&](const char* kind, const char* idKey, auto&& toScriptData) {
        auto id = fields::String(attributes, idKey, 1, limits::RecordIdMax, why);
        if (!id || !fields::IsRecordId(*id)) return Fail(request, "badRequest", std::string("bad \"") + idKey + "\"");
        bool failed = false;
        auto record = store_.GetRecord(kind, *id, &failed);
        if (failed) return Fail(request, "internal", "store unavailable");
        if (!record || !record->Data) return Fail(request, "notFound", "nothing stored under that id");
        replyScriptData(toScriptData(*record->Data));
    };

    if (*eventKey == "SetPlayerAppearance") {
        Json appearance = Json::object();
        for (const char* key : {"MainColour", "BodyType", "VisorType", "Skill"}) {
            auto value = fields::Int(attributes, key, IntMin, IntMax, why);
            if (!value) return Fail(request, "badRequest", why);
            appearance[key] = *value;
        }
        return stored(store_.SetAccountData(*accountId, "appearance", DumpJson(appearance)));
    }
    if (*eventKey == "setmyprivatedata") {
        auto controls = fields::String(attributes, "controls", 0, limits::ControlsBytes, why);
        if (!controls) return Fail(request, "badRequest", why);
        return stored(store_.SetAccountData(*accountId, "controls", *controls));
    }
    if (*eventKey == "getmyprivatedata") {
        bool failed = false;
        auto controls = store_.GetAccountData(*accountId, "controls", &failed);
        if (failed) return Fail(request, "internal", "store unavailable");
        return replyScriptData(controls ? Json{{"controls", *controls}} : Json::object());
    }
    if (*eventKey == "writependingmatchinfo") {
        auto id = fields::String(attributes, "pendingmatchid", 1, limits::RecordIdMax, why);
        auto inProgress = fields::Int(attributes, "gameinprogress", 0, 1, why);
        auto mapNum = fields::Int(attributes, "defaultmapnum", IntMin, IntMax, why);
        if (!id || !fields::IsRecordId(*id)) return Fail(request, "badRequest", "bad \"pendingmatchid\"");
        if (!inProgress || !mapNum) return Fail(request, "badRequest", why);
        Json record{{"pendingmatchid", *id}, {"gameinprogress", *inProgress}, {"defaultmapnum", *mapNum}};
        return written(store_.WriteRecord(PendingMatchKind, *id, *accountId, DumpJson(record)));
    }
    if (*eventKey == "readpendingmatchinfo") {
        return read(PendingMatchKind, "pendingmatchid", [](const std::string& data) {
            Json parsed = Json::parse(data, nullptr, false);
            return parsed.is_object() ? parsed : Json::object();
        });
    }
    if (*eventKey == "postNewLobbyData") {
        auto id = fields::String(attributes, "lobbyid", 1, limits::RecordIdMax, why);
        auto data = fields::String(attributes, "lobbydata", 0, limits::LobbyDataBytes, why);
        if (!id || !fields::IsRecordId(*id)) return Fail(request, "badRequest", "bad \"lobbyid\"");
        if (!data) return Fail(request, "badRequest", why);
        return written(store_.WriteRecord(LobbyKind, *id, *accountId, *data));
    }
    if (*eventKey == "getNewLobbyData") {
        return read(LobbyKind, "lobbyid", [](const std::string& data) { return Json{{"lobbydata", data}}; });
    }
    Fail(request, "notFound", "unknown event");
}

void Backend::GetProperty(const Request& request) {
    std::string why;
    auto code = fields::String(request.Body, "propertyShortCode", 1, 64, why);
    if (!code) return Fail(request, "badRequest", why);
    if (!IsKnownProperty(*code)) return Fail(request, "notFound", "unknown property");
    bool failed = false;
    auto value = store_.GetProperty(*code, &failed);
    if (failed) return Fail(request, "internal", "store unavailable");
    Json property = value ? Json::parse(*value, nullptr, false) : Json::object();
    Reply(request, {{"property", property.is_object() ? property : Json::object()}});
}

}  // namespace server
