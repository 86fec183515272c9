#pragma once
// One ENet connection from this device to a server, on the protocol's channels
// (protocol/Channels.h), serviced without blocking from the main thread. ENet is set up once per
// process on first use.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "protocol/Channels.h"

struct _ENetHost;
struct _ENetPeer;

class EnetLink {
public:
    enum class State { Closed, Connecting, Connected };

    struct Events {
        std::function<void()> Connected;
        // Also when a connection attempt fails.
        std::function<void()> Disconnected;
        std::function<void(protocol::Channel channel, std::span<const std::uint8_t> bytes)> Received;
    };

    EnetLink() = default;
    ~EnetLink();
    EnetLink(const EnetLink&) = delete;
    EnetLink& operator=(const EnetLink&) = delete;

    // False (logged) when the host name does not resolve or ENet cannot start.
    bool Connect(const std::string& host, int port);
    // Drops the connection at once; no event follows.
    void Close();
    // Runs the events that have arrived.
    void Service(const Events& events);

    State GetState() const { return state_; }
    bool Send(protocol::Channel channel, std::span<const std::uint8_t> bytes);
    bool SendText(const std::string& text);

private:
    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    State state_ = State::Closed;
};
