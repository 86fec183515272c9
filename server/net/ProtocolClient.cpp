/*
 * Drives one ENet connection from the calling thread, with no thread of its own: traffic moves
 * only while a method is servicing the host. ServiceOnce sorts what arrives into three queues, for
 * replies, notifications and relay frames, and the waiting methods search their queue between
 * short service calls. A message that nobody is waiting for therefore stays queued for a later
 * call. Connect has to succeed before requests or frames can be sent.
 */
#include "server/net/ProtocolClient.h"

#include <enet/enet.h>

#include "protocol/AccountMessages.h"
#include "server/net/EnetInit.h"

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// Looks in the queue before servicing, so something already kept is returned even after the
// connection is gone. Waits are cut into slices of at most 5 ms: with 12 ms left and no traffic
// they are about 5, 5 and 2 ms. The last look at the end catches what arrived in the same pass
// that lost the connection.
template <typename Found>
auto WaitFor(ProtocolClient::Duration timeout, Found&& found, auto&& service) -> decltype(found()) {
    auto deadline = Clock::now() + timeout;
    for (;;) {
        if (auto value = found()) return value;
        auto left = std::chrono::duration_cast<ProtocolClient::Duration>(deadline - Clock::now());
        if (left.count() <= 0 || !service(std::min(left, ProtocolClient::Duration(5)))) return found();
    }
}

}  // namespace

ProtocolClient::ProtocolClient(const std::string& bindAddress) {
    if (!InitEnet()) return;
    ENetAddress local{};
    // With an empty address, or one ENet cannot parse, the host is created without a local
    // address. When bound, the port stays 0 and the system picks one, so several clients can share
    // an address.
    const bool bound = !bindAddress.empty() && enet_address_set_host_ip(&local, bindAddress.c_str()) == 0;
    host_ = enet_host_create(bound ? &local : nullptr, 1, protocol::ChannelCount, 0, 0);
}

ProtocolClient::~ProtocolClient() {
    Close();
    if (host_) enet_host_destroy(host_);
}

// True means that the Hello got a reply, whatever that reply says. `timeout` covers only the ENet
// handshake; the Hello then waits up to Request's own default. The host has a single peer slot, so
// an open connection must end before another can start.
bool ProtocolClient::Connect(const std::string& host, int port, Duration timeout) {
    if (!host_) return false;
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) return false;
    address.port = static_cast<enet_uint16>(port);
    ENetPeer* peer = enet_host_connect(host_, &address, protocol::ChannelCount, 0);
    if (!peer) return false;
    ENetEvent event;
    auto deadline = Clock::now() + timeout;
    while (Clock::now() < deadline) {
        if (enet_host_service(host_, &event, 5) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) {
            // Set before the Hello, because Request and SendRaw do nothing without a peer.
            peer_ = peer;
            return Request(std::string(protocol::Hello::Name), protocol::Write(protocol::Hello{})).has_value();
        }
    }
    // Frees the only peer slot, so that a later Connect can use it.
    enet_peer_reset(peer);
    return false;
}

void ProtocolClient::Close() {
    if (!peer_) return;
    enet_peer_disconnect(peer_, 0);
    ENetEvent event;
    // Gives the other side up to half a second to acknowledge the disconnect. Packets that arrive
    // meanwhile are destroyed unread, as each receive event hands over ownership of its packet.
    auto deadline = Clock::now() + Duration(500);
    while (Clock::now() < deadline && enet_host_service(host_, &event, 5) >= 0) {
        if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
    }
    if (peer_->state != ENET_PEER_STATE_DISCONNECTED) enet_peer_reset(peer_);
    peer_ = nullptr;
}

bool ProtocolClient::ServiceOnce(Duration wait) {
    if (!peer_) return false;
    ENetEvent event;
    int result = enet_host_service(host_, &event, static_cast<enet_uint32>(wait.count()));
    // Only the first call waits; this loop then drains the events already queued.
    while (result > 0) {
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            peer_ = nullptr;
            return false;
        }
        if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
            if (event.channelID == 0) {
                // Text that does not parse yields a discarded value instead of an exception. It
                // contains neither key, so it is dropped.
                Json message = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
                if (message.contains("notify")) notifications_.push_back(std::move(message));
                else if (message.contains("id")) replies_.push_back(std::move(message));
            } else {
                frames_.push_back({static_cast<protocol::Channel>(event.channelID), {bytes.begin(), bytes.end()}});
            }
            enet_packet_destroy(event.packet);
        }
        result = enet_host_check_events(host_, &event);
    }
    return result >= 0;
}

std::optional<Json> ProtocolClient::Request(const std::string& op, Json fields, Duration timeout) {
    if (!peer_) return std::nullopt;
    // Ids keep counting across reconnects, so a late reply to a request that timed out stays in
    // the queue and is not taken for the answer to a newer one.
    std::int64_t id = nextId_++;
    fields["id"] = id;
    fields["op"] = op;
    std::string text = DumpJson(fields);
    SendRaw(protocol::Channel::Control, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    return WaitFor(
        timeout,
        [&]() -> std::optional<Json> {
            for (auto it = replies_.begin(); it != replies_.end(); ++it) {
                if ((*it)["id"] == id) {
                    Json reply = std::move(*it);
                    replies_.erase(it);
                    return reply;
                }
            }
            return std::nullopt;
        },
        [this](Duration wait) { return ServiceOnce(wait); });
}

void ProtocolClient::SendRaw(protocol::Channel channel, std::span<const std::uint8_t> bytes, bool reliable) {
    if (!peer_) return;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    // ENet owns the packet once the send succeeds; after a failed send it is still ours to
    // destroy.
    if (packet && enet_peer_send(peer_, static_cast<enet_uint8>(channel), packet) != 0) enet_packet_destroy(packet);
    enet_host_flush(host_);
}

void ProtocolClient::SendFrame(protocol::Channel channel, const protocol::ClientFrame& frame) {
    // A frame the encoder rejects is not sent, and the caller is not told.
    if (auto bytes = protocol::EncodeClientFrame(frame)) SendRaw(channel, *bytes, protocol::IsReliable(channel));
}

std::optional<Json> ProtocolClient::WaitNotification(const std::string& name, Duration timeout) {
    return WaitFor(
        timeout,
        [&]() -> std::optional<Json> {
            for (auto it = notifications_.begin(); it != notifications_.end(); ++it) {
                if ((*it)["notify"] == name) {
                    Json found = std::move(*it);
                    notifications_.erase(it);
                    return found;
                }
            }
            return std::nullopt;
        },
        [this](Duration wait) { return ServiceOnce(wait); });
}

std::optional<ReceivedFrame> ProtocolClient::WaitFrame(Duration timeout) {
    return WaitFor(
        timeout,
        [&]() -> std::optional<ReceivedFrame> {
            if (frames_.empty()) return std::nullopt;
            ReceivedFrame frame = std::move(frames_.front());
            frames_.pop_front();
            return frame;
        },
        [this](Duration wait) { return ServiceOnce(wait); });
}

// Ends early when the connection is lost.
void ProtocolClient::Pump(Duration duration) {
    auto deadline = Clock::now() + duration;
    while (Clock::now() < deadline && ServiceOnce(Duration(2))) {
    }
}

// Also true at once when no connection was ever made or Close has run.
bool ProtocolClient::WaitDisconnected(Duration timeout) {
    auto deadline = Clock::now() + timeout;
    while (peer_ && Clock::now() < deadline) ServiceOnce(Duration(5));
    return peer_ == nullptr;
}

}  // namespace server
