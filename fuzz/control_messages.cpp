// A control message as either end reads it (a bounded JSON object): an accepted message is written
// and re-parsed to the same JSON, and every message kind that reads from it writes and reads back
// to the same record.
#include "fuzz/FuzzSupport.h"
#include "protocol/Messages.h"

namespace {

template <class R>
void RoundTrip(const protocol::Json& message) {
    std::string why;
    const std::optional<R> record = protocol::Read<R>(message, why);
    if (!record) return;
    const std::optional<R> back = protocol::Read<R>(protocol::Write(*record), why);
    fuzz::Check(back && *back == *record, "message record round trip");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<protocol::Json> message = protocol::ParseMessage(fuzz::Text(data, size));
    if (!message) return 0;
    const std::string written = protocol::DumpJson(*message);
    const std::optional<protocol::Json> back = protocol::ParseMessage(written);
    fuzz::Check(back && *back == *message, "control message round trip");

    protocol::ForEachType(protocol::Requests{}, [&]<class M>() {
        RoundTrip<M>(*message);
        RoundTrip<typename M::Reply>(*message);
    });
    protocol::ForEachType(protocol::Notifications{}, [&]<class N>() { RoundTrip<N>(*message); });
    protocol::ForEachType(protocol::Events{}, [&]<class E>() {
        RoundTrip<E>(*message);
        RoundTrip<typename E::ScriptData>(*message);
    });
    protocol::ForEachType(protocol::Properties{}, [&]<class P>() { RoundTrip<P>(*message); });
    return 0;
}
