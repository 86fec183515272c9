#pragma once
// One match's connection to the backend's real-time relay: connect and disconnect, this peer's id
// and the active peers (this one included), sends with a delivery intent to every other peer or to
// a list of peers, and callbacks on connects, disconnects, readiness and packets, all run on the
// main thread while the session is polled.

#include <functional>
#include <optional>
#include <vector>

#include "core/net/MatchMessages.h"

struct RTPacket {
    int OpCode = 0;
    int Sender = 0;  // stamped by the relay
    RTPayload Payload;
};

struct RTSessionCallbacks {
    std::function<void(int peerId)> PlayerConnected;
    std::function<void(int peerId)> PlayerDisconnected;
    std::function<void(bool ready)> Ready;
    std::function<void(const RTPacket& packet)> PacketReceived;
};

class RealTimeSession {
public:
    virtual ~RealTimeSession() = default;

    virtual void Connect(RTSessionCallbacks callbacks) = 0;
    // No callback runs after this.
    virtual void Disconnect() = 0;
    // Delivers what has arrived as callbacks.
    virtual void Poll() = 0;

    // None until the relay has admitted this peer.
    virtual std::optional<int> PeerId() const = 0;
    virtual std::vector<int> ActivePeers() const = 0;

    // Without targets the relay delivers to every other peer of the match.
    virtual void Send(int opCode, DeliveryIntent intent, const RTPayload& payload,
                      const std::vector<int>& targets) = 0;
};
