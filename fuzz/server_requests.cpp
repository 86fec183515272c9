// The backend server on what a client sends: the input is a session of control messages, one per
// line, on one connection of a fresh backend (in-memory store). Every reply and notification the
// backend sends must be a JSON object, and no request id gets more replies than it was sent.
#include <map>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/store/SqliteStore.h"

namespace {

struct CheckingTransport final : server::Transport {
    std::map<std::int64_t, int> RepliesById;

    void SendControl(server::ConnectionId, std::string_view text) override {
        server::Json message = server::Json::parse(text, nullptr, false);
        fuzz::Check(message.is_object(), "a control message sent is a JSON object");
        if (auto id = message.find("id"); id != message.end()) ++RepliesById[id->get<std::int64_t>()];
    }
    void SendFrame(std::span<const server::ConnectionId>, protocol::Channel, std::span<const std::uint8_t>) override {}
    void Disconnect(server::ConnectionId) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        server::SetLogSink([](server::LogLevel, std::string_view) {});
        server::SetPasswordCost(server::PasswordCost::Minimum);
        return server::InitSecrets();
    }();
    if (!ready) return 0;
    auto store = server::SqliteStore::Open(":memory:");
    if (!store) return 0;
    CheckingTransport transport;
    server::BackendOptions options;
    options.ThreadedWork = false;
    options.HelloDeadlineSeconds = 1e9;  // the clock moves a second a message
    double now = 0;
    server::Backend backend(*store, transport, options, [&now] { return now += 1; });
    backend.Connected(1, "127.0.0.1");

    std::map<std::int64_t, int> idsSent;
    std::string_view input = fuzz::Text(data, size);
    while (!input.empty()) {
        std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        server::Json parsed = server::Json::parse(line, nullptr, false);
        if (parsed.is_object() && parsed.contains("id") && parsed["id"].is_number_integer())
            ++idsSent[parsed["id"].get<std::int64_t>()];
        backend.ControlReceived(1, {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
        backend.Tick();
        if (backend.Connections() == 0) break;  // dropped for refused messages
    }
    for (const auto& [id, replies] : transport.RepliesById) fuzz::Check(replies <= idsSent[id], "one reply per request");
    return 0;
}
