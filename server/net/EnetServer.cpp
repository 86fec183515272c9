#include "server/net/EnetServer.h"

#include <arpa/inet.h>

#include <enet/enet.h>

#include "server/ServerLog.h"
#include "server/net/EnetInit.h"
#include "server/net/EnetTuning.h"
#include "protocol/Limits.h"

namespace server {
namespace {

// A peer that stops answering is dropped (and reported to its match) within about ten seconds,
// but never before 5 s: a game's frame loop can stand still for seconds while a slow device loads
// the arena, and a game that was only busy must not lose its lobby or its match for it.
constexpr enet_uint32 TimeoutLimit = 32, TimeoutMinimumMs = 5000;
constexpr auto TimeoutMaximumMs = static_cast<enet_uint32>(protocol::limits::LinkStallSeconds * 1000);
// The longest the loop sleeps without traffic, so timeouts are checked at least this often.
constexpr int IdleWaitMs = 10;
// The socket's buffers. ENet's own 256 KiB overflow when a thousand matches send at once (and when
// they all connect together): the kernel then drops datagrams, and every dropped reliable one
// waits for ENet's resend, tens of milliseconds later. The kernel caps this at net.core.rmem_max.
constexpr int SocketBufferBytes = 4 * 1024 * 1024;

ConnectionId IdOf(const ENetPeer* peer) { return static_cast<ConnectionId>(reinterpret_cast<std::uintptr_t>(peer->data)); }

std::string AddressText(const ENetAddress& address) {
    char text[INET_ADDRSTRLEN] = {};
    in_addr raw{address.host};
    inet_ntop(AF_INET, &raw, text, sizeof text);
    return text;
}

enet_uint32 FlagsFor(protocol::Channel channel) { return protocol::IsReliable(channel) ? ENET_PACKET_FLAG_RELIABLE : 0; }

}  // namespace

std::unique_ptr<EnetServer> EnetServer::Create(const NetworkOptions& options) {
    if (!InitEnet()) {
        LogError("cannot initialise ENet");
        return nullptr;
    }
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, options.Bind.c_str()) != 0) {
        LogError("cannot use bind address " + options.Bind);
        return nullptr;
    }
    address.port = static_cast<enet_uint16>(options.Port);
    ENetHost* host = enet_host_create(&address, options.MaxConnections, protocol::ChannelCount, 0, 0);
    if (!host) {
        LogError("cannot listen on " + options.Bind + ":" + std::to_string(options.Port));
        return nullptr;
    }
    enet_socket_set_option(host->socket, ENET_SOCKOPT_RCVBUF, SocketBufferBytes);
    enet_socket_set_option(host->socket, ENET_SOCKOPT_SNDBUF, SocketBufferBytes);
    // Bounds the reassembly of one packet and what a peer may leave waiting.
    host->maximumPacketSize = protocol::limits::ControlMessageBytes + 1024;
    host->maximumWaitingData = 4 * protocol::limits::ControlMessageBytes;
    int port = options.Port;
    if (port == 0) {
        ENetAddress bound{};
        if (enet_socket_get_address(host->socket, &bound) == 0) port = bound.port;
    }
    return std::unique_ptr<EnetServer>(new EnetServer(host, port));
}

EnetServer::~EnetServer() { enet_host_destroy(host_); }

void EnetServer::Run() {
    while (!stopping_.load()) Service(IdleWaitMs);
}

void EnetServer::Service(int waitMs) {
    ENetEvent event;
    SkipBandwidthRepeat(host_);
    int result = enet_host_service(host_, &event, static_cast<enet_uint32>(waitMs));
    while (result > 0) {
        Handle(event);
        result = enet_host_check_events(host_, &event);
    }
    if (result < 0) LogWarning("network error while receiving");
    backend_->Tick();
    enet_host_flush(host_);
}

void EnetServer::Handle(const ENetEvent& event) {
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT: {
        ConnectionId id = nextConnection_++;
        event.peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(id));
        enet_peer_timeout(event.peer, TimeoutLimit, TimeoutMinimumMs, TimeoutMaximumMs);
        peers_[id] = event.peer;
        backend_->Connected(id, AddressText(event.peer->address));
        break;
    }
    case ENET_EVENT_TYPE_DISCONNECT: {
        ConnectionId id = IdOf(event.peer);
        event.peer->data = nullptr;
        if (id != 0 && peers_.erase(id) > 0) backend_->Disconnected(id);
        break;
    }
    case ENET_EVENT_TYPE_RECEIVE: {
        ConnectionId id = IdOf(event.peer);
        std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
        if (id != 0) {
            auto channel = static_cast<protocol::Channel>(event.channelID);
            if (channel == protocol::Channel::Control) backend_->ControlReceived(id, bytes);
            else if (protocol::IsRelayChannel(channel)) backend_->FrameReceived(id, channel, bytes);
        }
        enet_packet_destroy(event.packet);
        break;
    }
    case ENET_EVENT_TYPE_NONE: break;
    }
}

void EnetServer::SendControl(ConnectionId connection, std::string_view text) {
    auto peer = peers_.find(connection);
    if (peer == peers_.end()) return;
    ENetPacket* packet = enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE);
    if (packet && enet_peer_send(peer->second, 0, packet) != 0) enet_packet_destroy(packet);
}

void EnetServer::SendFrame(std::span<const ConnectionId> connections, protocol::Channel channel,
                           std::span<const std::uint8_t> frame) {
    ENetPacket* packet = enet_packet_create(frame.data(), frame.size(), FlagsFor(channel));
    if (!packet) return;
    for (ConnectionId connection : connections) {
        auto peer = peers_.find(connection);
        if (peer != peers_.end()) enet_peer_send(peer->second, static_cast<enet_uint8>(channel), packet);
    }
    // Sending holds its own references; a packet nobody took is freed here.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
}

void EnetServer::Disconnect(ConnectionId connection) {
    auto peer = peers_.find(connection);
    if (peer == peers_.end()) return;
    peer->second->data = nullptr;
    enet_peer_disconnect_later(peer->second, 0);
    peers_.erase(peer);
}

}  // namespace server
