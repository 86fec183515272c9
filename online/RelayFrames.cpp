#include "online/RelayFrames.h"

#include <string>

#include "engine/Log.h"

namespace {
constexpr std::uint8_t StructuredKind = 0, RawKind = 1;
}  // namespace

std::optional<std::vector<std::uint8_t>> RelayFrames::ToServer(int opCode, const RTPayload& payload,
                                                               const std::vector<int>& targets) {
    if (opCode < 0 || opCode > 0xFFFF || targets.size() > 255) {
        engine::Log::Warning("A real-time message with op " + std::to_string(opCode) + " cannot be framed");
        return std::nullopt;
    }
    std::vector<std::uint8_t> frame{static_cast<std::uint8_t>(opCode & 0xFF), static_cast<std::uint8_t>(opCode >> 8),
                                    std::holds_alternative<RTData>(payload) ? StructuredKind : RawKind,
                                    static_cast<std::uint8_t>(targets.size())};
    for (int peer : targets) {
        if (peer < 0 || peer > 255) {
            engine::Log::Warning("Peer " + std::to_string(peer) + " is no relay peer id");
            return std::nullopt;
        }
        frame.push_back(static_cast<std::uint8_t>(peer));
    }
    const std::vector<std::uint8_t> body =
        std::holds_alternative<RTData>(payload) ? std::get<RTData>(payload).Encode() : std::get<std::vector<std::uint8_t>>(payload);
    frame.insert(frame.end(), body.begin(), body.end());
    if (frame.size() > MaxFrameBytes) {
        engine::Log::Warning("A real-time message of " + std::to_string(frame.size()) + " bytes is over the relay's limit");
        return std::nullopt;
    }
    return frame;
}

std::optional<RTPacket> RelayFrames::FromServer(std::span<const std::uint8_t> frame) {
    if (frame.size() < 4 || frame.size() > MaxFrameBytes) {
        engine::Log::Warning("A relay frame of " + std::to_string(frame.size()) + " bytes was dropped");
        return std::nullopt;
    }
    RTPacket packet;
    packet.OpCode = frame[0] | (frame[1] << 8);
    packet.Sender = frame[3];
    const std::span<const std::uint8_t> body = frame.subspan(4);
    if (frame[2] == RawKind) {
        packet.Payload = std::vector<std::uint8_t>(body.begin(), body.end());
    } else if (frame[2] == StructuredKind) {
        std::optional<RTData> data = RTData::Decode(body);
        if (!data) return std::nullopt;  // the decoder logged why
        packet.Payload = std::move(*data);
    } else {
        engine::Log::Warning("A relay frame of unknown payload kind was dropped");
        return std::nullopt;
    }
    return packet;
}
