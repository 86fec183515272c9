// One message there and back between two players: through our relay, and through a bare ENet
// forwarder (no parsing, no checks) on the same loopback path, in the same run. Trips are paced
// below the relay's frame limit per connection, as a game sends a handful of messages a second.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <enet/enet.h>

#include "InProcessServer.h"
#include "protocol/AccountMessages.h"
#include "protocol/Envelope.h"
#include "protocol/Limits.h"
#include "server/net/EnetInit.h"
#include "server/net/EnetServer.h"
#include "server/net/ProtocolClient.h"

namespace {

using server::Json;
using server::ProtocolClient;
using RelayChannel = protocol::Channel;

// Passes every relay packet to the other connected peer, on the same channel with the same flags;
// a control message (only the clients' greeting) is answered as the server would.
class RawForwarder {
public:
    RawForwarder() {
        server::InitEnet();
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = 0;
        // As many connection slots as the server has: ENet's per-pass work grows with them.
        host_ = enet_host_create(&address, server::NetworkOptions{}.MaxConnections, protocol::ChannelCount, 0, 0);
        ENetAddress bound{};
        enet_socket_get_address(host_->socket, &bound);
        port_ = bound.port;
        thread_ = std::thread([this] { Run(); });
    }
    ~RawForwarder() {
        stop_ = true;
        thread_.join();
        enet_host_destroy(host_);
    }
    int Port() const { return port_; }

private:
    void Run() {
        ENetPeer* peers[2] = {nullptr, nullptr};
        while (!stop_) {
            ENetEvent event;
            int result = enet_host_service(host_, &event, 2);
            while (result > 0) {
                if (event.type == ENET_EVENT_TYPE_CONNECT) {
                    peers[peers[0] ? 1 : 0] = event.peer;
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE && event.channelID == 0) {
                    Greet(event);
                } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                    ENetPeer* other = event.peer == peers[0] ? peers[1] : peers[0];
                    if (other) enet_peer_send(other, event.channelID, event.packet);
                    else enet_packet_destroy(event.packet);
                }
                result = enet_host_check_events(host_, &event);
            }
            enet_host_flush(host_);
        }
    }

    static void Greet(const ENetEvent& event) {
        auto request = protocol::ParseMessage(std::span(event.packet->data, event.packet->dataLength));
        enet_packet_destroy(event.packet);
        std::string why;
        auto head = request ? protocol::ReadRequestHead(*request, why) : std::nullopt;
        if (!head) return;
        std::string reply = server::DumpJson(protocol::OkJson(head->Id, protocol::HelloReply{}));
        enet_peer_send(event.peer, 0, enet_packet_create(reply.data(), reply.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    ENetHost* host_;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The second player sends back every frame it gets, until told to stop.
void EchoUntil(ProtocolClient& player, std::atomic<bool>& stop, bool relayFrames) {
    while (!stop) {
        auto frame = player.WaitFrame(std::chrono::milliseconds(2));
        if (!frame) continue;
        std::vector<std::uint8_t> bytes = frame->Bytes;
        if (relayFrames) {
            auto delivered = protocol::DecodeDeliveredFrame(frame->Bytes);
            player.SendFrame(frame->Channel, {delivered->OpCode, delivered->Kind, {}, delivered->Payload});
        } else {
            player.SendRaw(frame->Channel, bytes);
        }
    }
}

void RoundTrips(benchmark::State& state, ProtocolClient& first, ProtocolClient& second, bool relayFrames) {
    std::atomic<bool> stop{false};
    std::thread echo([&] { EchoUntil(second, stop, relayFrames); });
    std::vector<std::uint8_t> move = {3, 5, 2, 2};
    // Each trip spends one frame of each player's allowance.
    const auto pace = std::chrono::duration<double>(2.0 / protocol::limits::RelayFramesPerSecond);
    for (auto _ : state) {
        state.PauseTiming();
        std::this_thread::sleep_for(pace);
        state.ResumeTiming();
        if (relayFrames) first.SendFrame(RelayChannel::Reliable, {1, protocol::PayloadKind::Raw, {}, move});
        else first.SendRaw(RelayChannel::Reliable, move);
        if (!first.WaitFrame(std::chrono::milliseconds(1000))) {
            state.SkipWithError("a round trip was lost");
            break;
        }
    }
    stop = true;
    echo.join();
}

void BM_RawEnetForwarderRoundTrip(benchmark::State& state) {
    RawForwarder forwarder;
    ProtocolClient a, b;
    if (!a.Connect("127.0.0.1", forwarder.Port()) || !b.Connect("127.0.0.1", forwarder.Port())) {
        state.SkipWithError("cannot connect");
        return;
    }
    // The forwarder sees a connection a moment after the client does.
    a.Pump(std::chrono::milliseconds(100));
    b.Pump(std::chrono::milliseconds(100));
    RoundTrips(state, a, b, false);
}
BENCHMARK(BM_RawEnetForwarderRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(400);

void BM_RelayRoundTrip(benchmark::State& state) {
    serverbench::InProcessServer server;
    ProtocolClient a, b;
    for (ProtocolClient* player : {&a, &b}) {
        if (!player->Connect("127.0.0.1", server.Port())) return state.SkipWithError("cannot connect");
        player->Request("deviceLogin", {{"displayName", "Bench"}});
        player->Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}});
    }
    for (ProtocolClient* player : {&a, &b}) {
        auto found = player->WaitNotification("matchFound");
        if (!found) return state.SkipWithError("no match found");
        player->Request("relayJoin", {{"matchId", (*found)["matchId"]}, {"accessToken", (*found)["accessToken"]}});
    }
    RoundTrips(state, a, b, true);
}
BENCHMARK(BM_RelayRoundTrip)->UseRealTime()->Unit(benchmark::kMicrosecond)->Iterations(400);

}  // namespace
