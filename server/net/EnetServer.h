#pragma once
// The network loop: one ENet host on one UDP port with three channels, feeding a Backend and
// carrying out its sends. Runs on the thread that calls Run until Stop is called (from anywhere).

#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>

#include "server/Backend.h"
#include "server/Transport.h"

struct _ENetHost;
struct _ENetPeer;
struct _ENetEvent;

namespace server {

struct NetworkOptions {
    std::string Bind = "0.0.0.0";
    int Port = 7777;  // 0: any free port (see BoundPort)
    std::size_t MaxConnections = 4095;
};

class EnetServer final : public Transport {
public:
    // Null with a logged reason when the port cannot be opened.
    static std::unique_ptr<EnetServer> Create(const NetworkOptions& options);
    ~EnetServer() override;

    // The backend must be attached before Run.
    void Attach(Backend& backend) { backend_ = &backend; }
    int BoundPort() const { return port_; }

    void Run();
    void Stop() { stopping_.store(true); }
    // One pass: waits up to `waitMs` for traffic, handles everything queued, flushes.
    void Service(int waitMs);

    void SendControl(ConnectionId connection, std::string_view text) override;
    void SendFrame(std::span<const ConnectionId> connections, protocol::Channel channel,
                   std::span<const std::uint8_t> frame) override;
    void Disconnect(ConnectionId connection) override;

private:
    EnetServer(_ENetHost* host, int port) : host_(host), port_(port) {}
    void Handle(const _ENetEvent& event);

    _ENetHost* host_;
    int port_;
    Backend* backend_ = nullptr;
    std::atomic<bool> stopping_{false};
    ConnectionId nextConnection_ = 1;
    std::unordered_map<ConnectionId, _ENetPeer*> peers_;
};

}  // namespace server
