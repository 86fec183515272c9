#pragma once
// The relay's binary frames. To the server: op code (uint16 little-endian), payload kind (0
// structured, 1 raw), target count, the target peer ids (one byte each), the payload. From the
// server: op code, payload kind, the sender's peer id as the server stamped it, the payload.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "online/RealTimeSession.h"

struct RelayFrames {
    RelayFrames() = delete;

    static constexpr std::size_t MaxFrameBytes = 4096;

    // None (logged) when the frame would pass the size limit or a target is no peer id.
    static std::optional<std::vector<std::uint8_t>> ToServer(int opCode, const RTPayload& payload,
                                                             const std::vector<int>& targets);
    // None (logged) for a frame that is short, over-long, of an unknown kind, or whose structured
    // payload does not decode.
    static std::optional<RTPacket> FromServer(std::span<const std::uint8_t> frame);
};
