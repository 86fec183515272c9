/*
 * Turns relay frames into bytes and back. Both directions share a four-byte header whose last byte
 * is the target count on the way to the server and the sender's peer id on the way out. Decoded
 * payloads are views, so the received bytes must outlive the frame.
 */
#include "protocol/RelayFrame.h"

#include "protocol/Limits.h"

namespace protocol {
namespace {

// Holds as long as the kinds run from 0 without gaps and Raw stays the last.
bool KnownKind(std::uint8_t kind) { return kind <= static_cast<std::uint8_t>(PayloadKind::Raw); }

// The length test comes first, so the kind byte is read only when it is there.
bool Framable(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= FrameHeaderBytes && bytes.size() <= limits::RelayFrameBytes && KnownKind(bytes[2]);
}

// The rest only sizes the reservation; the caller appends those bytes itself.
void WriteHeader(std::uint16_t op, PayloadKind kind, std::uint8_t fourth, std::size_t rest, std::vector<std::uint8_t>& out) {
    out.clear();
    out.reserve(FrameHeaderBytes + rest);
    out.push_back(static_cast<std::uint8_t>(op & 0xFF));
    out.push_back(static_cast<std::uint8_t>(op >> 8));
    out.push_back(static_cast<std::uint8_t>(kind));
    out.push_back(fourth);
}

std::uint16_t ReadOp(std::span<const std::uint8_t> bytes) {
    // Low byte first: 0x34 0x12 reads as 0x1234.
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> EncodeClientFrame(const ClientFrame& frame) {
    // The count travels in one byte; 256 would wrap to 0, which means every other peer.
    if (frame.Targets.size() > 255) return std::nullopt;
    if (FrameHeaderBytes + frame.Targets.size() + frame.Payload.size() > limits::RelayFrameBytes) return std::nullopt;
    std::vector<std::uint8_t> out;
    WriteHeader(frame.OpCode, frame.Kind, static_cast<std::uint8_t>(frame.Targets.size()),
                frame.Targets.size() + frame.Payload.size(), out);
    out.insert(out.end(), frame.Targets.begin(), frame.Targets.end());
    out.insert(out.end(), frame.Payload.begin(), frame.Payload.end());
    return out;
}

std::optional<ClientFrame> DecodeClientFrame(std::span<const std::uint8_t> bytes) {
    if (!Framable(bytes)) return std::nullopt;
    std::size_t targets = bytes[3];
    // A count of 3 needs at least 7 bytes; exactly 7 is a frame with an empty payload.
    if (bytes.size() < FrameHeaderBytes + targets) return std::nullopt;
    ClientFrame frame;
    frame.OpCode = ReadOp(bytes);
    frame.Kind = static_cast<PayloadKind>(bytes[2]);
    frame.Targets.assign(bytes.begin() + FrameHeaderBytes, bytes.begin() + FrameHeaderBytes + targets);
    frame.Payload = bytes.subspan(FrameHeaderBytes + targets);
    return frame;
}

std::vector<std::uint8_t> EncodeDeliveredFrame(const ClientFrame& frame, std::uint8_t sender) {
    std::vector<std::uint8_t> out;
    EncodeDeliveredFrame(frame, sender, out);
    return out;
}

// The payload must not point into the output buffer, which is cleared before the payload is
// copied.
void EncodeDeliveredFrame(const ClientFrame& frame, std::uint8_t sender, std::vector<std::uint8_t>& out) {
    WriteHeader(frame.OpCode, frame.Kind, sender, frame.Payload.size(), out);
    out.insert(out.end(), frame.Payload.begin(), frame.Payload.end());
}

std::optional<DeliveredFrame> DecodeDeliveredFrame(std::span<const std::uint8_t> bytes) {
    if (!Framable(bytes)) return std::nullopt;
    return DeliveredFrame{ReadOp(bytes), static_cast<PayloadKind>(bytes[2]), bytes[3], bytes.subspan(FrameHeaderBytes)};
}

}  // namespace protocol
