// What the game hears from the backend server: control messages (replies and notifications) and
// relay frames. A notification passed on re-reads as the same JSON; a relay frame that decodes
// is framed again to the same bytes.
#include "engine/Json.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "online/ControlRequests.h"
#include "online/RelayFrames.h"
#include "protocol/AccountMessages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    ControlRequests requests;
    requests.Make(protocol::Hello{}, [](const BackendReply&) {}, 0);
    requests.Received(fuzz::Text(data, size), [](const engine::Json& notification) {
        const std::optional<engine::Json> back = engine::ParseJson(engine::DumpJson(notification), "again");
        fuzz::Check(back && *back == notification, "notification round trip");
    });
    requests.FailAll("fuzz run over");
    if (std::optional<RTPacket> packet = RelayFrames::FromServer({data, size})) {
        const std::optional<std::vector<std::uint8_t>> out =
            RelayFrames::ToServer(packet->OpCode, packet->Payload, {});
        if (out) {
            // To the server: op code, kind, no targets, payload; from it: op code, kind, sender.
            std::vector<std::uint8_t> delivered(*out);
            delivered[3] = static_cast<std::uint8_t>(packet->Sender);
            fuzz::Check(delivered == fuzz::Bytes(data, size), "relay frame round trip");
        }
    }
    return 0;
}
