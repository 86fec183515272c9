// The in-match message codec on what a peer sends: the first byte is the op code, the second says
// whether the sender plays on the right and whether the payload is raw bytes or structured data
// (in its wire form). A message decoded in the sender's own frame (not mirrored) is encoded and
// decoded back to the same message.
#include "core/net/MatchMessages.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    engine::LogCapture quiet;
    const int opCode = data[0];
    const bool senderOnRight = data[1] & 1;
    const std::vector<std::uint8_t> rest = fuzz::Bytes(data + 2, size - 2);
    RTPayload payload = rest;
    if (data[1] & 2) {
        std::optional<RTData> structured = RTData::Decode(rest);
        if (!structured) return 0;
        // The wire form has one spelling for each value (floats compared bit for bit).
        fuzz::Check(structured->Encode() == rest, "structured data round trip");
        payload = std::move(*structured);
    }
    std::optional<MatchMessage> message = MatchMessages::Decode(opCode, payload, senderOnRight);
    if (message && !senderOnRight) {
        const OutgoingMessage out = *MatchMessages::Encode(*message);
        fuzz::Check(out.OpCode == opCode, "op code kept");
        fuzz::Check(MatchMessages::Decode(out.OpCode, out.Payload, false) == message, "message round trip");
    }
    return 0;
}
