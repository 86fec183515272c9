#pragma once
// Relay frames on channels 1 (reliable) and 2 (unreliable sequenced), little-endian.
// From a client: op code (uint16), payload kind (0 structured, 1 raw), target count T, T target
// peer ids, payload. To a client: op code, payload kind, the sender's peer id (stamped by the
// server), payload.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace server {

enum class RelayChannel : std::uint8_t { Control = 0, Reliable = 1, UnreliableSequenced = 2 };
inline constexpr std::uint8_t ChannelCount = 3;

enum class PayloadKind : std::uint8_t { Structured = 0, Raw = 1 };

struct OutgoingFrame {
    std::uint16_t OpCode = 0;
    PayloadKind Kind = PayloadKind::Structured;
    std::vector<std::uint8_t> Targets;  // empty: every other peer
    std::span<const std::uint8_t> Payload;
};

struct DeliveredFrame {
    std::uint16_t OpCode = 0;
    PayloadKind Kind = PayloadKind::Structured;
    std::uint8_t Sender = 0;
    std::span<const std::uint8_t> Payload;  // points into the decoded bytes
};

// Client side.
std::vector<std::uint8_t> EncodeClientFrame(const OutgoingFrame& frame);
std::optional<DeliveredFrame> DecodeDeliveredFrame(std::span<const std::uint8_t> bytes);

// Server side: a client frame checked against the bounds; no value when it is malformed.
std::optional<OutgoingFrame> DecodeClientFrame(std::span<const std::uint8_t> bytes);
// The frame as delivered, with the sender stamped.
std::vector<std::uint8_t> EncodeDeliveredFrame(const OutgoingFrame& frame, std::uint8_t sender);

}  // namespace server
