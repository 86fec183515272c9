/*
 * Packs and unpacks relay frames, which share a four-byte header whose last byte depends on
 * direction: the target count from a client, the sender's peer id towards one. The server decodes
 * a client frame, then encodes it again for delivery without the target list. Decoded payloads are
 * views, so the received bytes must outlive the frame.
 */
#include "server/protocol/RelayFrame.h"

#include "server/protocol/Limits.h"

namespace server {
namespace {

constexpr std::size_t HeaderBytes = 4;

// Relies on Raw being the highest kind.
bool KnownKind(std::uint8_t kind) { return kind <= static_cast<std::uint8_t>(PayloadKind::Raw); }

void PutHeader(std::vector<std::uint8_t>& out, std::uint16_t op, PayloadKind kind, std::uint8_t fourth) {
    // Low byte first: op 0x1234 goes out as 34 12, and ReadOp puts it together again.
    out.push_back(static_cast<std::uint8_t>(op & 0xFF));
    out.push_back(static_cast<std::uint8_t>(op >> 8));
    out.push_back(static_cast<std::uint8_t>(kind));
    out.push_back(fourth);
}

std::uint16_t ReadOp(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

std::vector<std::uint8_t> EncodeClientFrame(const OutgoingFrame& frame) {
    std::vector<std::uint8_t> out;
    out.reserve(HeaderBytes + frame.Targets.size() + frame.Payload.size());
    PutHeader(out, frame.OpCode, frame.Kind, static_cast<std::uint8_t>(frame.Targets.size()));
    out.insert(out.end(), frame.Targets.begin(), frame.Targets.end());
    out.insert(out.end(), frame.Payload.begin(), frame.Payload.end());
    return out;
}

std::optional<OutgoingFrame> DecodeClientFrame(std::span<const std::uint8_t> bytes) {
    // This length check comes first because the header bytes are indexed below.
    if (bytes.size() < HeaderBytes || bytes.size() > limits::RelayFrameBytes) return std::nullopt;
    if (!KnownKind(bytes[2])) return std::nullopt;
    std::size_t targets = bytes[3];
    // The count is the client's claim. In a 10-byte frame, 3 targets leave a 3-byte payload from
    // offset 7; 7 targets would need 11 bytes, so the frame is refused.
    if (bytes.size() < HeaderBytes + targets) return std::nullopt;
    OutgoingFrame frame;
    frame.OpCode = ReadOp(bytes);
    frame.Kind = static_cast<PayloadKind>(bytes[2]);
    frame.Targets.assign(bytes.begin() + HeaderBytes, bytes.begin() + HeaderBytes + targets);
    frame.Payload = bytes.subspan(HeaderBytes + targets);
    return frame;
}

// Dropping the targets means a decoded client frame never grows here, so it still fits the size
// limit that DecodeDeliveredFrame applies.
std::vector<std::uint8_t> EncodeDeliveredFrame(const OutgoingFrame& frame, std::uint8_t sender) {
    std::vector<std::uint8_t> out;
    out.reserve(HeaderBytes + frame.Payload.size());
    PutHeader(out, frame.OpCode, frame.Kind, sender);
    out.insert(out.end(), frame.Payload.begin(), frame.Payload.end());
    return out;
}

std::optional<DeliveredFrame> DecodeDeliveredFrame(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < HeaderBytes || bytes.size() > limits::RelayFrameBytes) return std::nullopt;
    if (!KnownKind(bytes[2])) return std::nullopt;
    return DeliveredFrame{ReadOp(bytes), static_cast<PayloadKind>(bytes[2]), bytes[3], bytes.subspan(HeaderBytes)};
}

}  // namespace server
