#pragma once
// The game's real-time messages in the relay's frames (protocol/RelayFrame.h): a payload of
// structured data travels in the RTData wire form, raw bytes as they are.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "online/RealTimeSession.h"
#include "protocol/Limits.h"

struct RelayFrames {
    RelayFrames() = delete;

    static constexpr std::size_t MaxFrameBytes = protocol::limits::RelayFrameBytes;

    // None (logged) when the op is no uint16, a target is no peer id or the frame would pass the
    // size limit.
    static std::optional<std::vector<std::uint8_t>> ToServer(int opCode, const RTPayload& payload,
                                                             const std::vector<int>& targets);
    // None (logged) for a frame that is short, over-long, of an unknown kind, or whose structured
    // payload does not decode.
    static std::optional<RTPacket> FromServer(std::span<const std::uint8_t> frame);
};
