// One server carrying many matches at once: every simulated player logs in, is paired by automatic
// matchmaking, joins the relay and then sends the game's steady stream of moves and turns. The
// figures: the server thread's share of one core, and how long a message takes from one player
// to the other (the players run on a few client threads in this same process).
#include <benchmark/benchmark.h>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include <enet/enet.h>

#include "InProcessServer.h"
#include "server/Json.h"
#include "protocol/RelayFrame.h"

namespace {

using server::Json;
using Clock = std::chrono::steady_clock;

// A player in a match sends about this many moves and turns a second (a quick player steps a few
// cells a second and turns on most steps).
constexpr double MessagesPerSecond = 10;

double CpuSeconds(std::thread& thread) {
    clockid_t clock;
    pthread_getcpuclockid(thread.native_handle(), &clock);
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec + time.tv_nsec / 1e9;
}

std::int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

void SendControl(ENetPeer* peer, const Json& message) {
    std::string text = server::DumpJson(message);
    enet_peer_send(peer, 0, enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE));
}

// Many players on one client host, each going through log-in, matchmaking and relay join.
class PlayerHost {
public:
    PlayerHost(int players, int port, std::uint64_t seed) : players_(players) {
        host_ = enet_host_create(nullptr, players, protocol::ChannelCount, 0, 0);
        // Hundreds of players share this one socket (each real player has its own): buffers as
        // large as the server's, so the client side drops nothing either.
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, 4 * 1024 * 1024);
        ENetAddress address{};
        enet_address_set_host_ip(&address, "127.0.0.1");
        address.port = static_cast<enet_uint16>(port);
        for (int i = 0; i < players; ++i) {
            ENetPeer* peer = enet_host_connect(host_, &address, protocol::ChannelCount, 0);
            peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(i));
            states_.push_back({peer, Stage::Connecting, {}});
            // Spread the players' sends over the interval.
            states_.back().NextSend = static_cast<std::int64_t>((seed * 7919 + i * 104729) % 100) * 1'000'000;
        }
    }
    ~PlayerHost() { enet_host_destroy(host_); }

    int Ready() const { return ready_.load(); }
    void StartSending() { sending_.store(true); }
    void Stop() { stop_.store(true); }
    std::vector<double>& Latencies() { return latencies_; }
    std::int64_t Received() const { return received_; }

    void Run() {
        const auto interval = static_cast<std::int64_t>(1e9 / MessagesPerSecond);
        bool started = false;
        while (!stop_.load()) {
            ENetEvent event;
            int result = enet_host_service(host_, &event, 1);
            while (result > 0) {
                Handle(event);
                result = enet_host_check_events(host_, &event);
            }
            if (sending_.load()) {
                std::int64_t now = NowNanos();
                if (!started) {
                    for (auto& player : states_) player.NextSend += now;
                    started = true;
                }
                for (auto& player : states_) {
                    if (player.At != Stage::Playing || player.NextSend > now) continue;
                    player.NextSend += interval;
                    SendMove(player.Peer, ++player.Sent % 2 == 0);
                }
            }
            enet_host_flush(host_);
        }
    }

private:
    enum class Stage { Connecting, LoggingIn, Searching, Joining, Playing };
    struct Player {
        ENetPeer* Peer;
        Stage At;
        std::int64_t NextSend = 0;
        std::int64_t Sent = 0;
    };

    void SendMove(ENetPeer* peer, bool turn) {
        // A move's four bytes (or a turn's one) followed by the send time.
        std::uint8_t payload[12] = {3, 5, 2, 2};
        std::int64_t now = NowNanos();
        std::memcpy(payload + 4, &now, sizeof now);
        auto frame = *protocol::EncodeClientFrame({static_cast<std::uint16_t>(turn ? 13 : 1), protocol::PayloadKind::Raw, {}, payload});
        auto channel = turn ? protocol::Channel::UnreliableSequenced : protocol::Channel::Reliable;
        enet_peer_send(peer, static_cast<enet_uint8>(channel),
                       enet_packet_create(frame.data(), frame.size(), turn ? 0 : ENET_PACKET_FLAG_RELIABLE));
    }

    void Handle(const ENetEvent& event) {
        Player& player = states_[reinterpret_cast<std::uintptr_t>(event.peer->data)];
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            player.At = Stage::LoggingIn;
            SendControl(player.Peer, {{"id", 1}, {"op", "deviceLogin"}, {"displayName", "Load"}});
            return;
        }
        if (event.type != ENET_EVENT_TYPE_RECEIVE) return;
        std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
        if (event.channelID == 0) HandleControl(player, Json::parse(bytes.begin(), bytes.end(), nullptr, false));
        else if (auto frame = protocol::DecodeDeliveredFrame(bytes); frame && frame->Payload.size() == 12) {
            std::int64_t sent = 0;
            std::memcpy(&sent, frame->Payload.data() + 4, sizeof sent);
            if (sending_.load()) {
                latencies_.push_back((NowNanos() - sent) / 1e6);
                ++received_;
            }
        }
        enet_packet_destroy(event.packet);
    }

    void HandleControl(Player& player, const Json& message) {
        if (player.At == Stage::LoggingIn && message.contains("ok")) {
            player.At = Stage::Searching;
            SendControl(player.Peer, {{"id", 2}, {"op", "matchmaking"}, {"matchShortCode", "autoMatch1v1"}});
        } else if (player.At == Stage::Searching && message.value("notify", "") == "matchFound") {
            player.At = Stage::Joining;
            SendControl(player.Peer, {{"id", 3}, {"op", "relayJoin"}, {"matchId", message["matchId"]},
                                      {"accessToken", message["accessToken"]}});
        } else if (player.At == Stage::Joining && message.contains("ok")) {
            player.At = Stage::Playing;
            ++ready_;
        }
    }

    int players_;
    ENetHost* host_;
    std::vector<Player> states_;
    std::atomic<int> ready_{0};
    std::atomic<bool> sending_{false};
    std::atomic<bool> stop_{false};
    std::vector<double> latencies_;
    std::int64_t received_ = 0;
};

void BM_ConcurrentMatches(benchmark::State& state) {
    const int matches = static_cast<int>(state.range(0));
    constexpr int ClientThreads = 4;
    server::BackendOptions options;
    // Every simulated player comes from 127.0.0.1, and goes straight to its login.
    options.LoginsPerAddress = 1'000'000;
    options.ConnectionsPerAddress = 1'000'000;
    options.HelloDeadlineSeconds = 1e9;
    serverbench::InProcessServer server(options);

    std::vector<std::unique_ptr<PlayerHost>> hosts;
    for (int t = 0; t < ClientThreads; ++t)
        hosts.push_back(std::make_unique<PlayerHost>(2 * matches / ClientThreads, server.Port(), t));
    std::vector<std::thread> threads;
    for (auto& host : hosts) threads.emplace_back([&host] { host->Run(); });

    auto deadline = Clock::now() + std::chrono::seconds(60);
    auto ready = [&] {
        int total = 0;
        for (auto& host : hosts) total += host->Ready();
        return total;
    };
    while (ready() < 2 * matches && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    bool allReady = ready() == 2 * matches;

    constexpr double MeasureSeconds = 5;
    double cpuBefore = CpuSeconds(server.Thread());
    for (auto _ : state) {
        for (auto& host : hosts) host->StartSending();
        std::this_thread::sleep_for(std::chrono::duration<double>(MeasureSeconds));
    }
    double cpu = CpuSeconds(server.Thread()) - cpuBefore;
    for (auto& host : hosts) host->Stop();
    for (auto& thread : threads) thread.join();

    std::vector<double> latencies;
    std::int64_t received = 0;
    for (auto& host : hosts) {
        latencies.insert(latencies.end(), host->Latencies().begin(), host->Latencies().end());
        received += host->Received();
    }
    std::sort(latencies.begin(), latencies.end());
    auto percentile = [&](double p) {
        return latencies.empty() ? 0.0 : latencies[static_cast<std::size_t>(p * (latencies.size() - 1))];
    };
    if (!allReady) state.SkipWithError("not every simulated player got into a match");
    state.counters["matches"] = matches;
    state.counters["delivered_per_s"] = received / MeasureSeconds;
    state.counters["expected_per_s"] = 2 * matches * MessagesPerSecond;
    state.counters["server_core_pct"] = 100 * cpu / MeasureSeconds;
    state.counters["latency_p50_ms"] = percentile(0.5);
    state.counters["latency_p99_ms"] = percentile(0.99);
}
BENCHMARK(BM_ConcurrentMatches)->Arg(100)->Arg(1000)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
