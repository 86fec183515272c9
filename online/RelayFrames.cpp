/*
 * Translates between the game's packets and the relay's binary frames in both directions. Outgoing
 * messages have their op code and targets range-checked before being narrowed to the frame's
 * smaller fields, and the payload's variant decides the kind written into the frame. Incoming
 * frames use that kind to choose between copying the bytes and decoding structured data. Either
 * direction yields a whole result or none.
 */
#include "online/RelayFrames.h"

#include <string>

#include "engine/Log.h"
#include "protocol/RelayFrame.h"

std::optional<std::vector<std::uint8_t>> RelayFrames::ToServer(int opCode, const RTPayload& payload,
                                                               const std::vector<int>& targets) {
    // The frame holds the op in 16 bits; without this test op 65536 would be narrowed to 0 and
    // arrive as a different message.
    if (opCode < 0 || opCode > 0xFFFF) {
        engine::Log::Warning("A real-time message with op " + std::to_string(opCode) + " cannot be framed");
        return std::nullopt;
    }
    const bool structured = std::holds_alternative<RTData>(payload);
    const std::vector<std::uint8_t> body =
        structured ? std::get<RTData>(payload).Encode() : std::get<std::vector<std::uint8_t>>(payload);
    protocol::ClientFrame frame{static_cast<std::uint16_t>(opCode),
                                structured ? protocol::PayloadKind::Structured : protocol::PayloadKind::Raw,
                                {},
                                body};
    for (int peer : targets) {
        // One bad target discards the whole message. Leaving it out instead could turn a list of
        // one into an empty list, which the relay delivers to every other peer.
        if (peer < 0 || peer > protocol::limits::MaxPeerId) {
            engine::Log::Warning("Peer " + std::to_string(peer) + " is no relay peer id");
            return std::nullopt;
        }
        frame.Targets.push_back(static_cast<std::uint8_t>(peer));
    }
    // An empty result means the encoder refused the frame; it is logged here and passed on, so the
    // caller must check before sending.
    std::optional<std::vector<std::uint8_t>> bytes = protocol::EncodeClientFrame(frame);
    if (!bytes) {
        engine::Log::Warning("A real-time message of " + std::to_string(body.size()) + " bytes for " +
                             std::to_string(targets.size()) + " peers is over the relay's limit");
    }
    return bytes;
}

std::optional<RTPacket> RelayFrames::FromServer(std::span<const std::uint8_t> bytes) {
    std::optional<protocol::DeliveredFrame> frame = protocol::DecodeDeliveredFrame(bytes);
    if (!frame) {
        engine::Log::Warning("A relay frame of " + std::to_string(bytes.size()) + " bytes was dropped");
        return std::nullopt;
    }
    RTPacket packet;
    packet.OpCode = frame->OpCode;
    packet.Sender = frame->Sender;
    if (frame->Kind == protocol::PayloadKind::Raw) {
        // The bytes are copied so that the packet owns its payload and does not depend on the
        // received buffer.
        packet.Payload = std::vector<std::uint8_t>(frame->Payload.begin(), frame->Payload.end());
    } else {
        std::optional<RTData> data = RTData::Decode(frame->Payload);
        if (!data) return std::nullopt;  // the decoder logged why
        packet.Payload = std::move(*data);
    }
    return packet;
}
