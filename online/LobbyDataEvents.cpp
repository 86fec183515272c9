/*
 * Turns lobby saves and fetches into backend events and passes each answer to the caller's
 * callback. The client is looked up on each call; when there is none, both requests return without
 * calling done, so a caller must not wait on it.
 */
#include "online/LobbyDataEvents.h"

#include "engine/Log.h"
#include "online/LobbyRecord.h"
#include "online/MyGSManager.h"
#include "protocol/EventMessages.h"

namespace {

BackendClient* Client() {
    return MyGSManager::Instance ? MyGSManager::Instance->Client() : nullptr;
}

}  // namespace

void SetLobbyData::DoSetLobbyData(const std::string& lobbyid, const std::string& lobbyText, BoolDelegate done) {
    BackendClient* client = Client();
    if (!client) return;
    const protocol::PostNewLobbyData post{lobbyid, lobbyText};
    client->LogEvent(std::string(post.Name), protocol::Write(post), [done](const BackendReply& reply) {
        const bool ok = !reply.HasErrors();
        if (ok) engine::Log::Info("Set lobby data ok");
        else engine::Log::Error("Error setting lobby data " + reply.ErrorsText());
        if (done) done(ok);
    });
}

void GetLobbyData::DoGetLobbyData(const std::string& lobbyid, MatcDataDelegate done) {
    BackendClient* client = Client();
    if (!client) return;
    const protocol::GetNewLobbyData get{lobbyid};
    client->LogEvent(std::string(get.Name), protocol::Write(get), [done](const BackendReply& reply) {
        if (reply.HasErrors()) {
            engine::Log::Error("ERROR getting match data " + reply.ErrorsText());
            if (done) done(std::nullopt);
            return;
        }
        engine::Log::Info("Gotmatchdata");
        // A reply without errors can still give done an empty record, because GotData refuses what
        // it cannot read.
        if (done) done(GotData(reply));
    });
}

// Any of three steps can end in nothing: no scriptData object, an object that does not read as
// protocol::LobbyData, or stored text that LobbyRecord::Read rejects.
std::optional<MatchData> GetLobbyData::GotData(const BackendReply& reply) {
    const engine::Json* script = reply.Object("scriptData");
    if (!script) return std::nullopt;
    std::string why;
    const auto stored = protocol::Read<protocol::LobbyData>(*script, why);
    if (!stored) return std::nullopt;
    return LobbyRecord::Read(stored->Data);
}
