/*
 * Wraps one ENet client host and its single peer. Connect only begins an attempt; Service, called
 * repeatedly, moves it on to Connected and passes events to the handlers, and Send works only in
 * that state. A handler may call Close or Connect on the same link from within Service, and the
 * loop there allows for it.
 */
#include "online/EnetLink.h"

#include <enet/enet.h>

#include <cstdlib>

#include "engine/Log.h"
#include "protocol/Limits.h"

namespace {

// Starts ENet on the first call and remembers the result, so a failure is final for the process.
bool EnetReady() {
    static const bool ready = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    return ready;
}

// How long the link waits for the server to acknowledge before it counts the server as gone
// (it pings twice a second while idle).
constexpr enet_uint32 TimeoutMinimumMs = 2000, TimeoutMaximumMs = 5000;
static_assert(TimeoutMaximumMs <= protocol::limits::LinkStallSeconds * 1000);

}  // namespace

EnetLink::~EnetLink() {
    Close();
}

bool EnetLink::Connect(const std::string& host, int port) {
    Close();
    if (!EnetReady()) {
        engine::Log::Error("The network library could not start");
        return false;
    }
    ENetAddress address{};
    if (enet_address_set_host(&address, host.c_str()) != 0) {
        engine::Log::Warning("The backend host " + host + " is unknown");
        return false;
    }
    address.port = static_cast<enet_uint16>(port);
    host_ = enet_host_create(nullptr, 1, protocol::ChannelCount, 0, 0);
    if (!host_) {
        engine::Log::Error("No network connection could be made");
        return false;
    }
    peer_ = enet_host_connect(host_, &address, protocol::ChannelCount, 0);
    if (!peer_) {
        Close();
        return false;
    }
    enet_peer_timeout(peer_, 0, TimeoutMinimumMs, TimeoutMaximumMs);
    state_ = State::Connecting;
    return true;
}

void EnetLink::Close() {
    // A connected peer is told of the end at once; one still connecting is reset without notice.
    // The host goes last because the peer is part of it.
    if (peer_ && state_ == State::Connected) {
        enet_peer_disconnect_now(peer_, 0);
    } else if (peer_) {
        enet_peer_reset(peer_);
    }
    peer_ = nullptr;
    if (host_) {
        enet_host_flush(host_);
        enet_host_destroy(host_);
    }
    host_ = nullptr;
    state_ = State::Closed;
}

void EnetLink::Service(const Events& events) {
    ENetEvent event;
    while (host_ && enet_host_service(host_, &event, 0) > 0) {
        switch (event.type) {
            case ENET_EVENT_TYPE_CONNECT:
                state_ = State::Connected;
                if (events.Connected) events.Connected();
                break;
            case ENET_EVENT_TYPE_DISCONNECT:
                // The peer is gone; the host stays until Close or the next Connect.
                peer_ = nullptr;
                // The state is settled before the handler runs, so that it can call Connect again.
                state_ = State::Closed;
                if (events.Disconnected) events.Disconnected();
                // The handler may have replaced host_, so the loop ends here and a new host is
                // served from the next call on.
                return;
            case ENET_EVENT_TYPE_RECEIVE: {
                const std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
                if (events.Received) events.Received(static_cast<protocol::Channel>(event.channelID), bytes);
                // The received packet must be freed here, and bytes points into it: a handler has
                // to copy what it wants to keep.
                enet_packet_destroy(event.packet);
                break;
            }
            default:
                break;
        }
    }
}

bool EnetLink::Send(protocol::Channel channel, std::span<const std::uint8_t> bytes) {
    if (state_ != State::Connected || !peer_) return false;
    const enet_uint32 flags = protocol::IsReliable(channel) ? ENET_PACKET_FLAG_RELIABLE : 0;
    ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
    if (!packet) return false;
    if (enet_peer_send(peer_, static_cast<enet_uint8>(channel), packet) != 0) {
        // ENet takes over the packet only when the send succeeds; after a failure it must be freed
        // here.
        enet_packet_destroy(packet);
        return false;
    }
    // Sends now instead of at the next Service. True means handed to ENet, not received by the
    // server.
    enet_host_flush(host_);
    return true;
}

bool EnetLink::SendText(const std::string& text) {
    return Send(protocol::Channel::Control, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}
