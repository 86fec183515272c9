// Several real beamfield-server processes on one throwaway PostgreSQL server.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "server/net/ProtocolClient.h"
#include "support/PostgresServer.h"
#include "support/ServerProcess.h"

namespace {

using server::Json;
using server::ProtocolClient;
using testsupport::PostgresServer;
using testsupport::ServerProcess;
using namespace std::chrono_literals;

class DatabaseServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (PostgresServer::BinariesFolder().empty()) GTEST_SKIP() << PostgresServer::MissingReason();
        postgres_ = std::make_unique<PostgresServer>();
        ASSERT_TRUE(postgres_->Ready()) << "the test's PostgreSQL server did not start";
        ASSERT_TRUE(postgres_->CreateDatabase("beamfield"));
    }

    std::unique_ptr<ServerProcess> Server(std::vector<std::string> flags = {}) {
        // ServerProcess names the store first; a connection string takes the place of a file.
        auto process = std::make_unique<ServerProcess>(postgres_->ConnectionString("beamfield"), std::move(flags));
        EXPECT_GT(process->Port(), 0);
        return process;
    }

    static std::optional<Json> DeviceLogin(ProtocolClient& client, const std::string& token, const std::string& name) {
        Json fields = {{"displayName", name}};
        if (!token.empty()) fields["deviceToken"] = token;
        return client.Request("deviceLogin", fields);
    }
    static Json OkOf(const std::optional<Json>& reply) {
        EXPECT_TRUE(reply && reply->contains("ok")) << (reply ? reply->dump() : "no reply");
        return reply && reply->contains("ok") ? (*reply)["ok"] : Json::object();
    }

    std::unique_ptr<PostgresServer> postgres_;
};

TEST_F(DatabaseServerTest, AnAccountMadeThroughOneServerLogsInThroughAnother) {
    auto first = Server();
    auto second = Server();
    ProtocolClient a;
    ASSERT_TRUE(a.Connect("127.0.0.1", first->Port()));
    Json made = OkOf(DeviceLogin(a, "", "Zaptortron5"));
    OkOf(a.Request("register", {{"userName", "wanderer"}, {"password", "a long secret"}}));

    // Its server dies outright; the player comes back through the other one with the session.
    first->Kill();
    ProtocolClient b;
    ASSERT_TRUE(b.Connect("127.0.0.1", second->Port()));
    EXPECT_EQ(OkOf(b.Request("sessionLogin", {{"sessionToken", made["sessionToken"]}}))["userId"], made["userId"]);
    EXPECT_EQ(OkOf(DeviceLogin(b, made["deviceToken"], "ignored"))["userId"], made["userId"]);
    EXPECT_EQ(OkOf(b.Request("login", {{"userName", "wanderer"}, {"password", "a long secret"}}))["userId"],
              made["userId"]);
}

TEST_F(DatabaseServerTest, LoginsFailClearlyWhileTheDatabaseIsDownAndNoAcknowledgedAccountIsLost) {
    auto front = Server();
    ProtocolClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", front->Port()));
    std::vector<Json> acknowledged;
    int refused = 0, afterOutage = 0;
    bool stopped = false, restarted = false;
    auto outageStarts = std::chrono::steady_clock::now() + 2s;
    auto outageEnds = outageStarts + 10s;
    // New accounts, one after the other, across the outage; bounded in count and time. Paced
    // under the logins allowed per address.
    const auto deadline = outageEnds + 20s;
    for (int i = 0; i < 2000 && std::chrono::steady_clock::now() < deadline; ++i) {
        auto now = std::chrono::steady_clock::now();
        if (!stopped && now >= outageStarts) stopped = postgres_->Stop();
        if (stopped && !restarted && now >= outageEnds) restarted = postgres_->Start();
        auto reply = DeviceLogin(client, "", "Player" + std::to_string(i));
        ASSERT_TRUE(reply) << "every request gets an answer, also while the database is down";
        if (reply->contains("ok")) {
            acknowledged.push_back((*reply)["ok"]);
            // The server recovered by itself; a few accounts after the outage are enough.
            if (restarted && ++afterOutage == 3) break;
        } else {
            ++refused;
            EXPECT_EQ((*reply)["error"]["code"], "internal") << reply->dump();
        }
        std::this_thread::sleep_for(1050ms);
    }
    ASSERT_TRUE(stopped && restarted);
    EXPECT_GT(refused, 0);
    ASSERT_GT(acknowledged.size(), 3u);
    // Every account the server said it made is there, through a fresh server too.
    auto again = Server();
    ProtocolClient check;
    ASSERT_TRUE(check.Connect("127.0.0.1", again->Port()));
    for (const Json& account : acknowledged) {
        auto login = DeviceLogin(check, account["deviceToken"], "ignored");
        ASSERT_TRUE(login && login->contains("ok")) << (login ? login->dump() : "no reply");
        EXPECT_EQ((*login)["ok"]["userId"], account["userId"]);
    }
}

}  // namespace
