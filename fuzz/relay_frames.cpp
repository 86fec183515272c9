// Relay frames as a client sends them: whatever the server accepts keeps its op code, payload kind,
// targets and payload through a write and a read, and the delivered form carries the stamped sender.
#include "fuzz/FuzzSupport.h"
#include "protocol/RelayFrame.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes = fuzz::Bytes(data, size);
    auto frame = protocol::DecodeClientFrame(bytes);
    if (!frame) return 0;
    fuzz::Check(protocol::EncodeClientFrame(*frame) == bytes, "client frame round trip");
    auto deliveredBytes = protocol::EncodeDeliveredFrame(*frame, 2);
    auto delivered = protocol::DecodeDeliveredFrame(deliveredBytes);
    fuzz::Check(delivered && delivered->Sender == 2 && delivered->OpCode == frame->OpCode &&
                    delivered->Kind == frame->Kind &&
                    std::equal(delivered->Payload.begin(), delivered->Payload.end(), frame->Payload.begin(),
                               frame->Payload.end()),
                "delivered frame keeps the message and names the sender");
    return 0;
}
