// The backend server's reading of a client's control message (a bounded JSON object): an accepted
// message is written and re-parsed to the same JSON.
#include "fuzz/FuzzSupport.h"
#include "server/protocol/ControlMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (std::optional<server::Json> message = server::ParseControlMessage({data, size})) {
        const std::string written = server::DumpJson(*message);
        const std::optional<server::Json> back = server::ParseControlMessage(
            {reinterpret_cast<const std::uint8_t*>(written.data()), written.size()});
        fuzz::Check(back && *back == *message, "control message round trip");
    }
    return 0;
}
