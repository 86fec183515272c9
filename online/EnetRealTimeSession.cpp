/*
 * Joins one match on the relay and passes packets and peer changes to the callbacks. TryToJoin
 * opens the link, Poll sends the hello and the join once it is connected, and Joined stores the
 * peer id and reports Ready. LostRelay either starts TryToJoin again or reports the loss,
 * depending on peerId_ and the tries used. Poll must be called regularly; after Disconnect the
 * session stays ended.
 */
#include "online/EnetRealTimeSession.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "online/BackendJson.h"
#include "online/RelayFrames.h"
#include "protocol/Messages.h"

void EnetRealTimeSession::Connect(RTSessionCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    TryToJoin();
}

// A link that cannot even start goes straight to LostRelay, which may call back here. tries_ ends
// that recursion: with JoinTries at 3, the third failure gives up.
void EnetRealTimeSession::TryToJoin() {
    ++tries_;
    joining_ = false;
    if (!link_.Connect(info_.Host, info_.Port)) LostRelay();
}

void EnetRealTimeSession::Disconnect() {
    if (ended_) return;
    // Set, and the callbacks cleared, before FailAll below: a join still waiting is then failed
    // through Joined without reaching the caller.
    ended_ = true;
    callbacks_ = {};
    if (link_.GetState() == EnetLink::State::Connected) {
        link_.SendText(engine::DumpJson(requests_.Make(protocol::RelayLeave{}, nullptr, BackendJson::Now())));
    }
    link_.Close();
    requests_.FailAll("the session ended");
}

void EnetRealTimeSession::Poll() {
    if (ended_) return;
    EnetLink::Events events;
    events.Connected = [this] {
        joining_ = true;
        // The join follows the hello without waiting for its answer. A refused hello is only
        // logged; the join's own answer decides.
        link_.SendText(engine::DumpJson(requests_.Make(
            protocol::Hello{},
            [](const BackendReply& reply) {
                if (reply.HasErrors()) engine::Log::Warning("The relay refused the greeting: " + reply.ErrorsText());
            },
            BackendJson::Now())));
        const engine::Json join = requests_.Make(
            protocol::RelayJoin{info_.MatchId, info_.AccessToken},
            [this](const BackendReply& reply) { Joined(reply); }, BackendJson::Now());
        link_.SendText(engine::DumpJson(join));
    };
    events.Disconnected = [this] { LostRelay(); };
    events.Received = [this](protocol::Channel channel, std::span<const std::uint8_t> bytes) {
        if (channel == protocol::Channel::Control) {
            requests_.Received({reinterpret_cast<const char*>(bytes.data()), bytes.size()},
                               [this](const engine::Json& message) { Notified(message); });
            return;
        }
        const double now = BackendJson::Now();
        // Only data frames count against the rate, as control messages have returned above.
        if (!incoming_.Take(now)) {
            if (auto line = dropped_.Line(now, "Relay frames over the rate limit were dropped")) engine::Log::Warning(*line);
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
    std::string why;
    const auto joined = reply.HasErrors() ? std::nullopt : protocol::Read<protocol::RelayJoinReply>(reply.Data, why);
    if (!joined) {
        engine::Log::Warning("Joining the relay failed: " + reply.ErrorsText());
        // Close raises no event, so LostRelay does not run: a refused join is not tried again and
        // Ready(false) is given once.
        link_.Close();
        if (callbacks_.Ready) callbacks_.Ready(false);
        return;
    }
    peerId_ = joined->PeerId;
    activePeers_ = joined->ActivePeers;
    if (callbacks_.Ready) callbacks_.Ready(true);
}

void EnetRealTimeSession::Notified(const engine::Json& message) {
    const std::string kind = message["notify"].get<std::string>();
    std::string why;
    // Both notifications of the relay carry the same fields.
    const auto change = protocol::Read<protocol::PeerConnected>(message, why);
    if (!change) return engine::Log::Warning("A relay notification was malformed: " + kind + ": " + why);
    // Updated before the callbacks, so that ActivePeers already shows them the change.
    activePeers_ = change->ActivePeers;
    if (kind == protocol::PeerConnected::Name && callbacks_.PlayerConnected) callbacks_.PlayerConnected(change->PeerId);
    if (kind == protocol::PeerDisconnected::Name && callbacks_.PlayerDisconnected)
        callbacks_.PlayerDisconnected(change->PeerId);
}

void EnetRealTimeSession::LostRelay() {
    if (!peerId_ && tries_ < JoinTries) {
        engine::Log::Warning("The connection to the relay was lost before the match was joined; trying again");
        // Dropped, not failed: a failed join would run Joined and report Ready(false) although
        // another try follows.
        requests_.DropAll();
        return TryToJoin();
    }
    engine::Log::Warning("The connection to the relay is lost");
    // For peer 2 among 1, 2 and 3, others becomes 1 and 3 and activePeers_ keeps only 2, so the
    // callbacks below already see the new list.
    std::vector<int> others;
    for (int peer : activePeers_)
        if (peer != peerId_) others.push_back(peer);
    activePeers_.clear();
    if (peerId_) activePeers_.push_back(*peerId_);
    // A join under way is answered with errors (the session failed); without one, the
    // connection was never made.
    const bool answeredByJoin = joining_;
    // A waiting join is failed through Joined, which clears joining_; the copy taken above keeps
    // Ready(false) from being given twice.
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
    link_.Send(intent == DeliveryIntent::Reliable ? protocol::Channel::Reliable : protocol::Channel::UnreliableSequenced,
               *frame);
}
