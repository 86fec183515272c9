#pragma once
// What the backend needs of the network: send to a connection, and drop one.

#include <span>
#include <string_view>

#include "server/Connection.h"
#include "protocol/Channels.h"

namespace server {

class Transport {
public:
    virtual ~Transport() = default;
    virtual void SendControl(ConnectionId connection, std::string_view text) = 0;
    // One frame to several connections, on the channel of its delivery intent.
    virtual void SendFrame(std::span<const ConnectionId> connections, protocol::Channel channel,
                           std::span<const std::uint8_t> frame) = 0;
    virtual void Disconnect(ConnectionId connection) = 0;
};

}  // namespace server
