#pragma once
// Many simulated players on one client host, as the server benchmarks use them: each says hello,
// logs in by device at a front, is paired by automatic matchmaking, joins the relay the match-found
// message names and then sends the game's steady stream of moves and turns. A relay on the front's
// own port (a whole-backend server) is joined on the front connection; any other on a connection
// of its own, as the game does.

#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include <enet/enet.h>

#include "protocol/AccountMessages.h"
#include "protocol/Channels.h"
#include "protocol/RelayFrame.h"
#include "server/Json.h"
#include "server/net/EnetTuning.h"

namespace serverbench {

using Clock = std::chrono::steady_clock;

// A player in a match sends about this many moves and turns a second (a quick player steps a few
// cells a second and turns on most steps).
constexpr double MessagesPerSecond = 10;

inline std::int64_t NowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

class PlayerHost {
public:
    // Players log in at the `fronts` ports on 127.0.0.1, in turn: all at once, or with
    // `arrivalsPerSecond` arriving each second once Run starts.
    PlayerHost(int players, const std::vector<int>& fronts, std::uint64_t seed, double arrivalsPerSecond = 0)
        : arrivalsPerSecond_(arrivalsPerSecond) {
        // Each player may hold a front and a relay connection.
        host_ = enet_host_create(nullptr, 2 * players, protocol::ChannelCount, 0, 0);
        // Hundreds of players share this one socket (each real player has its own): buffers as
        // large as the server's, so the client side drops nothing either.
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_RCVBUF, 4 * 1024 * 1024);
        enet_socket_set_option(host_->socket, ENET_SOCKOPT_SNDBUF, 4 * 1024 * 1024);
        states_.reserve(players);
        for (int i = 0; i < players; ++i) {
            states_.push_back({nullptr, nullptr, fronts[static_cast<std::size_t>(i) % fronts.size()], Stage::Connecting});
            // Spread the players' sends over the interval.
            states_.back().NextSend = static_cast<std::int64_t>((seed * 7919 + i * 104729) % 100) * 1'000'000;
        }
        if (arrivalsPerSecond_ <= 0) ConnectUpTo(states_.size());
    }
    ~PlayerHost() { enet_host_destroy(host_); }
    PlayerHost(const PlayerHost&) = delete;
    PlayerHost& operator=(const PlayerHost&) = delete;

    int Ready() const { return ready_.load(); }
    void StartSending() { sending_.store(true); }
    void Stop() { stop_.store(true); }
    // Read once Run has returned: delivery latencies in ms, by the port of the relay carrying them.
    const std::map<int, std::vector<double>>& Latencies() const { return latencies_; }

    void Run() {
        const auto interval = static_cast<std::int64_t>(1e9 / MessagesPerSecond);
        const std::int64_t arrivalsFrom = NowNanos();
        bool started = false;
        while (!stop_.load()) {
            if (arrivalsPerSecond_ > 0)
                ConnectUpTo(static_cast<std::size_t>((NowNanos() - arrivalsFrom) / 1e9 * arrivalsPerSecond_) + 1);
            ENetEvent event;
            // Hundreds of players share this host; each real player's host has one or two peers.
            server::SkipBandwidthRepeat(host_);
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
                    SendMove(player.Relay, ++player.Sent % 2 == 0);
                }
            }
            enet_host_flush(host_);
        }
    }

private:
    enum class Stage { Connecting, LoggingIn, Searching, Joining, Playing };
    // Request ids, so each reply is read for what it answers.
    enum RequestId { HelloId = 1, LoginId, SearchId, JoinId };
    struct Player {
        ENetPeer* Front;
        ENetPeer* Relay;  // the front itself where the relay is on its port
        int Port;         // the front's, then the relay's
        Stage At;
        std::int64_t NextSend = 0;
        std::int64_t Sent = 0;
        server::Json Join = nullptr;  // the relay join, sent once the relay connection is up
    };

    // Players up to `count` connect to their fronts.
    void ConnectUpTo(std::size_t count) {
        for (; connected_ < std::min(count, states_.size()); ++connected_) {
            Player& player = states_[connected_];
            player.Front = Connect("127.0.0.1", player.Port, static_cast<int>(connected_));
        }
    }

    ENetPeer* Connect(const std::string& ip, int port, int player) {
        ENetAddress address{};
        enet_address_set_host_ip(&address, ip.c_str());
        address.port = static_cast<enet_uint16>(port);
        ENetPeer* peer = enet_host_connect(host_, &address, protocol::ChannelCount, 0);
        if (peer) peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(player));
        return peer;
    }

    static void SendControl(ENetPeer* peer, const server::Json& message) {
        std::string text = server::DumpJson(message);
        enet_peer_send(peer, 0, enet_packet_create(text.data(), text.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    static void SendMove(ENetPeer* peer, bool turn) {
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
            // Every connection says hello first, as the game does, or the server drops it.
            server::Json hello = protocol::Write(protocol::Hello{});
            hello["id"] = HelloId;
            hello["op"] = protocol::Hello::Name;
            SendControl(event.peer, hello);
            if (event.peer == player.Front) {
                player.At = Stage::LoggingIn;
                SendControl(player.Front, {{"id", LoginId}, {"op", "deviceLogin"}, {"displayName", "Load"}});
            } else {
                SendControl(event.peer, player.Join);
            }
            return;
        }
        if (event.type != ENET_EVENT_TYPE_RECEIVE) return;
        std::span<const std::uint8_t> bytes(event.packet->data, event.packet->dataLength);
        if (event.channelID == 0) HandleControl(player, server::Json::parse(bytes.begin(), bytes.end(), nullptr, false));
        else if (auto frame = protocol::DecodeDeliveredFrame(bytes); frame && frame->Payload.size() == 12) {
            std::int64_t sent = 0;
            std::memcpy(&sent, frame->Payload.data() + 4, sizeof sent);
            if (sending_.load()) latencies_[player.Port].push_back((NowNanos() - sent) / 1e6);
        }
        enet_packet_destroy(event.packet);
    }

    void HandleControl(Player& player, const server::Json& message) {
        const bool ok = message.contains("ok");
        const int id = message.value("id", 0);
        if (player.At == Stage::LoggingIn && ok && id == LoginId) {
            player.At = Stage::Searching;
            SendControl(player.Front, {{"id", SearchId}, {"op", "matchmaking"}, {"matchShortCode", "autoMatch1v1"}});
        } else if (player.At == Stage::Searching && message.value("notify", "") == "matchFound") {
            player.At = Stage::Joining;
            player.Join = {{"id", JoinId}, {"op", "relayJoin"}, {"matchId", message["matchId"]},
                           {"accessToken", message["accessToken"]}};
            player.Port = message.value("port", 0);
            if (player.Port == static_cast<int>(player.Front->address.port)) {
                player.Relay = player.Front;
                SendControl(player.Front, player.Join);
            } else {
                player.Relay = Connect(message.value("host", "127.0.0.1"), player.Port,
                                       static_cast<int>(&player - states_.data()));
            }
        } else if (player.At == Stage::Joining && ok && id == JoinId) {
            player.At = Stage::Playing;
            ++ready_;
        }
    }

    const double arrivalsPerSecond_;
    ENetHost* host_;
    std::vector<Player> states_;
    std::size_t connected_ = 0;
    std::atomic<int> ready_{0};
    std::atomic<bool> sending_{false};
    std::atomic<bool> stop_{false};
    std::map<int, std::vector<double>> latencies_;
};

// Waits at most `limit` until the hosts' `players` are all playing; true when they are.
inline bool AllPlaying(const std::vector<std::unique_ptr<PlayerHost>>& hosts, int players, std::chrono::seconds limit) {
    const auto deadline = Clock::now() + limit;
    auto playing = [&] {
        int total = 0;
        for (const auto& host : hosts) total += host->Ready();
        return total;
    };
    while (playing() < players && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return playing() == players;
}

// The value below which share `p` of the sorted `values` lie (0 when there are none).
inline double Percentile(const std::vector<double>& sorted, double p) {
    return sorted.empty() ? 0.0 : sorted[static_cast<std::size_t>(p * (sorted.size() - 1))];
}

}  // namespace serverbench
