#pragma once
// The real-time session over the backend server's relay: its own ENet connection to the host and
// port of the match-found message, joined with the match id and this participant's access token.
// A connection that drops before the relay has answered the join (a lossy link may lose the
// attempt itself) is made again, up to JoinTries in all; each try ends within the link's stall
// limit or the reply time limit. A peer the relay reports gone, and every other peer when the
// connection to the relay itself is lost, is reported as disconnected.

#include <string>

#include "online/BackendTypes.h"
#include "online/ControlRequests.h"
#include "online/EnetLink.h"
#include "online/RealTimeSession.h"
#include "protocol/Limits.h"
#include "protocol/Throttle.h"

class EnetRealTimeSession : public RealTimeSession {
public:
    explicit EnetRealTimeSession(RTSessionInfo info) : info_(std::move(info)) {}

    static constexpr int JoinTries = 3;

    void Connect(RTSessionCallbacks callbacks) override;
    void Disconnect() override;
    void Poll() override;
    std::optional<int> PeerId() const override { return peerId_; }
    std::vector<int> ActivePeers() const override { return activePeers_; }
    void Send(int opCode, DeliveryIntent intent, const RTPayload& payload, const std::vector<int>& targets) override;

private:
    void TryToJoin();
    void Joined(const BackendReply& reply);
    void Notified(const engine::Json& message);
    void LostRelay();

    RTSessionInfo info_;
    RTSessionCallbacks callbacks_;
    EnetLink link_;
    ControlRequests requests_;
    std::optional<int> peerId_;
    std::vector<int> activePeers_;
    bool joining_ = false;
    int tries_ = 0;
    // A flood from the relay is dropped here too, before anything reads it.
    protocol::TokenBucket incoming_{protocol::limits::RelayFrameBurst, protocol::limits::RelayFramesPerSecond};
    protocol::ThrottledLog dropped_;
    bool ended_ = false;
};
