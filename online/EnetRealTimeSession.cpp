#include "online/EnetRealTimeSession.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "online/BackendJson.h"
#include "online/RelayFrames.h"

void EnetRealTimeSession::Connect(RTSessionCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    if (!link_.Connect(info_.Host, info_.Port)) LostRelay();
}

void EnetRealTimeSession::Disconnect() {
    if (ended_) return;
    ended_ = true;
    callbacks_ = {};
    if (link_.GetState() == EnetLink::State::Connected) {
        link_.SendText(engine::DumpJson(requests_.Make("relayLeave", engine::Json::object(), nullptr, BackendJson::Now())));
    }
    link_.Close();
    requests_.FailAll("the session ended");
}

void EnetRealTimeSession::Poll() {
    if (ended_) return;
    EnetLink::Events events;
    events.Connected = [this] {
        joining_ = true;
        const engine::Json join = requests_.Make(
            "relayJoin", {{"matchId", info_.MatchId}, {"accessToken", info_.AccessToken}},
            [this](const BackendReply& reply) { Joined(reply); }, BackendJson::Now());
        link_.SendText(engine::DumpJson(join));
    };
    events.Disconnected = [this] { LostRelay(); };
    events.Received = [this](int channel, std::span<const std::uint8_t> bytes) {
        if (channel == EnetLink::ControlChannel) {
            requests_.Received({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                               [this](const engine::Json& message) { Notified(message); });
            return;
        }
        std::optional<RTPacket> packet = RelayFrames::FromServer(bytes);
        if (packet && callbacks_.PacketReceived) callbacks_.PacketReceived(*packet);
    };
    link_.Service(events);
    requests_.Expire(BackendJson::Now());
}

void EnetRealTimeSession::Joined(const BackendReply& reply) {
    joining_ = false;
    const std::optional<int> me = reply.HasErrors() ? std::nullopt : BackendJson::PeerId(reply.Data, "peerId");
    const std::optional<std::vector<int>> peers = BackendJson::PeerIds(reply.Data, "activePeers");
    if (!me || !peers) {
        engine::Log::Warning("Joining the relay failed: " + reply.ErrorsText());
        link_.Close();
        if (callbacks_.Ready) callbacks_.Ready(false);
        return;
    }
    peerId_ = me;
    activePeers_ = *peers;
    if (callbacks_.Ready) callbacks_.Ready(true);
}

void EnetRealTimeSession::Notified(const engine::Json& message) {
    const std::string kind = message["notify"].get<std::string>();
    const std::optional<int> peer = BackendJson::PeerId(message, "peerId");
    const std::optional<std::vector<int>> peers = BackendJson::PeerIds(message, "activePeers");
    if (!peer || !peers) return engine::Log::Warning("A relay notification was malformed: " + kind);
    activePeers_ = *peers;
    if (kind == "peerConnected" && callbacks_.PlayerConnected) callbacks_.PlayerConnected(*peer);
    if (kind == "peerDisconnected" && callbacks_.PlayerDisconnected) callbacks_.PlayerDisconnected(*peer);
}

void EnetRealTimeSession::LostRelay() {
    engine::Log::Warning("The connection to the relay is lost");
    std::vector<int> others;
    for (int peer : activePeers_)
        if (peer != peerId_) others.push_back(peer);
    activePeers_.clear();
    if (peerId_) activePeers_.push_back(*peerId_);
    // A join under way is answered with errors (the session failed); without one, the
    // connection was never made.
    const bool answeredByJoin = joining_;
    requests_.FailAll("the relay is gone");
    if (!peerId_ && !answeredByJoin && callbacks_.Ready) callbacks_.Ready(false);
    for (int peer : others)
        if (callbacks_.PlayerDisconnected) callbacks_.PlayerDisconnected(peer);
}

void EnetRealTimeSession::Send(int opCode, DeliveryIntent intent, const RTPayload& payload,
                               const std::vector<int>& targets) {
    if (ended_) return;
    const std::optional<std::vector<std::uint8_t>> frame = RelayFrames::ToServer(opCode, payload, targets);
    if (!frame) return;
    const int channel = intent == DeliveryIntent::Reliable ? EnetLink::ReliableChannel : EnetLink::SequencedChannel;
    link_.Send(channel, *frame);
}
