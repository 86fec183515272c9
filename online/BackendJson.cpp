#include "online/BackendJson.h"

#include <chrono>

double BackendJson::Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::optional<std::string> BackendJson::String(const engine::Json& object, const std::string& key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

std::optional<int> BackendJson::PeerId(const engine::Json& object, const std::string& key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer()) return std::nullopt;
    const long long id = found->get<long long>();
    if (id < 1 || id > 255) return std::nullopt;
    return static_cast<int>(id);
}

std::optional<std::vector<int>> BackendJson::PeerIds(const engine::Json& object, const std::string& key) {
    if (!object.is_object()) return std::nullopt;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_array() || found->size() > MaxParticipants) return std::nullopt;
    std::vector<int> ids;
    for (const engine::Json& value : *found) {
        const std::optional<int> id = PeerId(engine::Json{{"id", value}}, "id");
        if (!id) return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

namespace {

engine::Json ObjectOr(const engine::Json& object, const std::string& key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : engine::Json::object();
}

}  // namespace

std::optional<MatchFoundMessage> BackendJson::MatchFound(const engine::Json& message, const std::string& backendHost,
                                                         int backendPort) {
    MatchFoundMessage found;
    const auto id = String(message, "matchId");
    const auto host = String(message, "host");
    const auto token = String(message, "accessToken");
    const auto port = message.find("port");
    const auto participants = message.find("participants");
    if (!id || !host || !token || port == message.end() || !port->is_number_integer() ||
        participants == message.end() || !participants->is_array() || participants->size() > MaxParticipants)
        return std::nullopt;
    const long long portNumber = port->get<long long>();
    if (portNumber < 0 || portNumber > 65535) return std::nullopt;
    found.MatchId = *id;
    found.Session = {*id, host->empty() ? backendHost : *host, portNumber == 0 ? backendPort : int(portNumber), *token};
    found.MatchData = ObjectOr(message, "matchData");
    for (const engine::Json& entry : *participants) {
        const auto peer = PeerId(entry, "peerId");
        const auto name = String(entry, "displayName");
        if (!peer || !name) return std::nullopt;
        found.Participants.push_back({*peer, *name, ObjectOr(entry, "participantData")});
    }
    return found;
}

std::optional<std::vector<PendingMatch>> BackendJson::PendingMatches(const engine::Json& data) {
    const auto list = data.find("pendingMatches");
    if (list == data.end() || !list->is_array()) return std::nullopt;
    std::vector<PendingMatch> matches;
    for (const engine::Json& entry : *list) {
        if (matches.size() == MaxPendingMatches) break;
        const auto id = String(entry, "id");
        const auto code = String(entry, "matchShortCode");
        if (!id || !code) continue;
        matches.push_back({*id, *code, ObjectOr(entry, "matchData")});
    }
    return matches;
}
