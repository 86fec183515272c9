#pragma once
// A small blocking client of the server's protocol, for tests, benchmarks and operator checks: it
// connects, sends requests and waits for their replies, and keeps notifications and relay frames
// that arrive meanwhile. Not for the game, whose backend client runs inside its frame loop.

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "protocol/Channels.h"
#include "protocol/RelayFrame.h"
#include "server/Json.h"

struct _ENetHost;
struct _ENetPeer;

namespace server {

struct ReceivedFrame {
    protocol::Channel Channel;
    std::vector<std::uint8_t> Bytes;
};

class ProtocolClient {
public:
    using Duration = std::chrono::milliseconds;

    // bindAddress: the local address to send from (a loopback address of its own, for tests that
    // play several clients); empty for any.
    explicit ProtocolClient(const std::string& bindAddress = "");
    ~ProtocolClient();
    ProtocolClient(const ProtocolClient&) = delete;
    ProtocolClient& operator=(const ProtocolClient&) = delete;

    bool Connect(const std::string& host, int port, Duration timeout = Duration(3000));
    void Close();
    bool Connected() const { return peer_ != nullptr; }

    // Sends {"id": next, "op": op, ...fields} and waits for its reply (no value on a timeout or a
    // lost connection).
    std::optional<Json> Request(const std::string& op, Json fields = Json::object(), Duration timeout = Duration(5000));
    // Sends anything on a channel, for checks of what the server refuses.
    void SendRaw(protocol::Channel channel, std::span<const std::uint8_t> bytes, bool reliable = true);
    void SendFrame(protocol::Channel channel, const protocol::ClientFrame& frame);

    // The first kept notification of that name (waiting for one when none is kept yet).
    std::optional<Json> WaitNotification(const std::string& name, Duration timeout = Duration(5000));
    std::optional<ReceivedFrame> WaitFrame(Duration timeout = Duration(2000));
    // Services the connection for a while, keeping whatever arrives.
    void Pump(Duration duration);
    // Whether the server has dropped this connection (after pumping for up to `timeout`).
    bool WaitDisconnected(Duration timeout);

    std::size_t KeptFrames() const { return frames_.size(); }
    std::deque<ReceivedFrame>& Frames() { return frames_; }

private:
    // One service call; false when the connection is gone.
    bool ServiceOnce(Duration wait);

    _ENetHost* host_ = nullptr;
    _ENetPeer* peer_ = nullptr;
    std::int64_t nextId_ = 1;
    std::deque<Json> replies_;
    std::deque<Json> notifications_;
    std::deque<ReceivedFrame> frames_;
};

}  // namespace server
