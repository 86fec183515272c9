#pragma once
// Relay frames on the two relay channels, little-endian.
// To the server: op code (uint16), payload kind (0 structured, 1 raw), target count T, T target
// peer ids, payload. From the server: op code, payload kind, the sender's peer id (stamped by the
// server from the connection, never from the frame), payload. The payload is the game's.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace protocol {

enum class PayloadKind : std::uint8_t { Structured = 0, Raw = 1 };

inline constexpr std::size_t FrameHeaderBytes = 4;

struct ClientFrame {
    std::uint16_t OpCode = 0;
    PayloadKind Kind = PayloadKind::Structured;
    std::vector<std::uint8_t> Targets;  // empty: every other peer of the match
    std::span<const std::uint8_t> Payload;
};

struct DeliveredFrame {
    std::uint16_t OpCode = 0;
    PayloadKind Kind = PayloadKind::Structured;
    std::uint8_t Sender = 0;
    std::span<const std::uint8_t> Payload;  // points into the decoded bytes
};

// No value when the frame would pass the size limit or name more than 255 targets.
std::optional<std::vector<std::uint8_t>> EncodeClientFrame(const ClientFrame& frame);
// No value for a frame that is short, over the limit, of an unknown kind or with more targets
// than bytes.
std::optional<ClientFrame> DecodeClientFrame(std::span<const std::uint8_t> bytes);

// A delivered frame is never longer than the client frame it came from.
std::vector<std::uint8_t> EncodeDeliveredFrame(const ClientFrame& frame, std::uint8_t sender);
// The same into `out` (replacing what it held), so a relay reuses one buffer for every frame.
void EncodeDeliveredFrame(const ClientFrame& frame, std::uint8_t sender, std::vector<std::uint8_t>& out);
std::optional<DeliveredFrame> DecodeDeliveredFrame(std::span<const std::uint8_t> bytes);

}  // namespace protocol
