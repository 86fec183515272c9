/*
 * Tests put JSON requests straight into a Backend and read what it handed to its transport, with
 * no sockets in between. A request goes in as text under a fresh number, one Tick runs the
 * backend, and the reply is looked up by that number among the recorded messages; shorter helpers
 * unwrap the reply or log a connection in. Time stands still until a test moves it, so a timeout
 * is reached at a chosen moment.
 */
#pragma once
// The backend in-process on an in-memory store, a recording transport and a hand-driven clock.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/Backend.h"
#include "server/ServerLog.h"
#include "server/auth/Secrets.h"
#include "server/store/SqliteStore.h"

namespace servertest {

using server::ConnectionId;
using server::Json;

// Messages stay here per connection in sending order and nothing clears them, so a count taken
// late in a test includes those of earlier steps.
struct RecordingTransport final : server::Transport {
    struct Frame {
        protocol::Channel Channel;
        std::vector<std::uint8_t> Bytes;
    };
    std::map<ConnectionId, std::vector<Json>> Control;
    std::map<ConnectionId, std::vector<Frame>> Frames;
    std::vector<ConnectionId> Dropped;

    void SendControl(ConnectionId connection, std::string_view text) override {
        Control[connection].push_back(Json::parse(text));
    }
    void SendFrame(std::span<const ConnectionId> connections, protocol::Channel channel,
                   std::span<const std::uint8_t> frame) override {
        for (ConnectionId c : connections) Frames[c].push_back({channel, {frame.begin(), frame.end()}});
    }
    void Disconnect(ConnectionId connection) override { Dropped.push_back(connection); }
};

class BackendTest : public ::testing::Test {
protected:
    BackendTest() {
        server::InitSecrets();
        server::SetPasswordCost(server::PasswordCost::Minimum);
        // The sink holds this fixture's address, so the destructor must put the previous one back
        // before Logged is destroyed.
        previousSink_ = server::SetLogSink([this](server::LogLevel level, std::string_view line) {
            if (level != server::LogLevel::Info) Logged.emplace_back(line);
        });
        store_ = server::SqliteStore::Open(":memory:");
        MakeBackend();
    }
    ~BackendTest() override { server::SetLogSink(previousSink_); }

    // A new backend with these options (Options as the fixture set them, changed by a test).
    void MakeBackend() { backend_ = std::make_unique<server::Backend>(*store_, Transport, Options, [this] { return Now; }); }

    static server::BackendOptions TestOptions() {
        server::BackendOptions options;
        options.MatchmakingTimeoutSeconds = 30;
        options.PendingTimeoutSeconds = 600;
        options.Port = 7777;
        // Ask looks for its reply after a single Tick and does not wait, so no work may be left to
        // another thread.
        options.ThreadedWork = false;
        return options;
    }

    // A new connection that has said hello, as every client does first.
    ConnectionId Connect(const std::string& address = "10.0.0.1") {
        ConnectionId id = ConnectSilently(address);
        Ask(id, "hello", {{"protocol", 1}});
        return id;
    }
    ConnectionId ConnectSilently(const std::string& address = "10.0.0.1") {
        ConnectionId id = nextConnection_++;
        backend_->Connected(id, address);
        return id;
    }

    void SendText(ConnectionId connection, const std::string& text) {
        backend_->ControlReceived(connection, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }

    // Sends a request and returns its reply (null when none came).
    Json Ask(ConnectionId connection, const std::string& op, Json fields = Json::object()) {
        std::int64_t id = nextRequest_++;
        fields["id"] = id;
        fields["op"] = op;
        SendText(connection, fields.dump());
        backend_->Tick();
        // A connection that was sent nothing gets an empty list here, so the search ends in null
        // instead of an exception.
        for (const Json& message : Transport.Control[connection]) {
            if (message.contains("id") && message["id"] == id) return message;
        }
        return nullptr;
    }
    Json Ok(ConnectionId connection, const std::string& op, Json fields = Json::object()) {
        Json reply = Ask(connection, op, std::move(fields));
        EXPECT_TRUE(reply.contains("ok")) << op << ": " << reply.dump();
        return reply.contains("ok") ? reply["ok"] : Json::object();
    }
    // A missing reply also gives "(no error)", since null contains no fields; Ok is the helper
    // that proves success.
    std::string ErrorCode(ConnectionId connection, const std::string& op, Json fields = Json::object()) {
        Json reply = Ask(connection, op, std::move(fields));
        return reply.contains("error") ? reply["error"]["code"].get<std::string>() : "(no error)";
    }

    // A connection logged into a new device account.
    ConnectionId LoggedIn(const std::string& name = "Zaptortron7", const std::string& address = "10.0.0.1") {
        ConnectionId c = Connect(address);
        Ok(c, "deviceLogin", {{"displayName", name}});
        return c;
    }

    std::vector<Json> Notifications(ConnectionId connection, const std::string& name) {
        std::vector<Json> found;
        for (const Json& message : Transport.Control[connection]) {
            // Replies have no notify field, so the empty default passes over them.
            if (message.value("notify", "") == name) found.push_back(message);
        }
        return found;
    }

    void Advance(double seconds) {
        // The clock jumps in one step and the backend runs once, at the new time: Advance(30) from
        // 1000 gives a single Tick at 1030.
        Now += seconds;
        backend_->Tick();
    }

    // Calls through the interface, as the backend makes them.
    server::Store& Stored() { return *store_; }

    double Now = 1000;
    server::BackendOptions Options = TestOptions();
    RecordingTransport Transport;
    std::vector<std::string> Logged;
    std::unique_ptr<server::SqliteStore> store_;
    // Declared after the store, transport and clock it is built on, so it is destroyed before
    // them.
    std::unique_ptr<server::Backend> backend_;

private:
    server::LogSink previousSink_;
    ConnectionId nextConnection_ = 1;
    std::int64_t nextRequest_ = 1;
};

}  // namespace servertest
