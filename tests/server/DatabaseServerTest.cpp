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

    // Connected and logged in by device at a server.
    static Json LoggedIn(ProtocolClient& client, const ServerProcess& at, const std::string& name) {
        EXPECT_TRUE(client.Connect("127.0.0.1", at.Port()));
        return OkOf(DeviceLogin(client, "", name));
    }
    // Joins the relay a match-found message names, on a connection of its own as the game does.
    static Json JoinRelay(ProtocolClient& relay, const Json& found) {
        EXPECT_TRUE(relay.Connect(found["host"], found["port"]));
        return OkOf(relay.Request("relayJoin", {{"matchId", found["matchId"]}, {"accessToken", found["accessToken"]}}));
    }

    std::unique_ptr<PostgresServer> postgres_;
};

// Two fronts and two relays on one database.
class ClusterTest : public DatabaseServerTest {
protected:
    void SetUp() override {
        DatabaseServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (auto& front : fronts_) front = Server({"--role", "front", "--matchmaking-timeout", "20"});
        for (auto& relay : relays_) relay = Server({"--role", "relay"});
    }
    bool IsRelayPort(int port) const { return port == relays_[0]->Port() || port == relays_[1]->Port(); }

    // Both players, logged in at fronts, meet on a relay by automatch and join it.
    void ExpectAutomatch(ProtocolClient& a, ProtocolClient& b) {
        OkOf(a.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
        OkOf(b.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
        auto foundA = a.WaitNotification("matchFound", 10s);
        auto foundB = b.WaitNotification("matchFound", 10s);
        ASSERT_TRUE(foundA && foundB);
        EXPECT_EQ((*foundA)["matchId"], (*foundB)["matchId"]);
        EXPECT_TRUE(IsRelayPort((*foundA)["port"]));
        ProtocolClient relayA, relayB;
        EXPECT_EQ(JoinRelay(relayA, *foundA)["peerId"], 1);
        EXPECT_EQ(JoinRelay(relayB, *foundB)["peerId"], 2);
    }

    std::unique_ptr<ServerProcess> fronts_[2];
    std::unique_ptr<ServerProcess> relays_[2];
};

TEST_F(ClusterTest, PlayersOnDifferentFrontsMeetOnARelayByAutomatchAndByCustomMatch) {
    ProtocolClient a, b;
    Json aliceLogin = LoggedIn(a, *fronts_[0], "Alice");
    LoggedIn(b, *fronts_[1], "Bob");
    OkOf(a.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}, {"participantData", {{"paletteindex", 3}}}}));
    OkOf(b.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    auto foundA = a.WaitNotification("matchFound");
    auto foundB = b.WaitNotification("matchFound");
    ASSERT_TRUE(foundA && foundB);
    EXPECT_EQ((*foundA)["matchId"], (*foundB)["matchId"]);
    EXPECT_EQ((*foundA)["port"], (*foundB)["port"]);
    EXPECT_TRUE(IsRelayPort((*foundA)["port"])) << "matches are carried by a relay, not a front";
    EXPECT_EQ((*foundB)["participants"][0]["id"], aliceLogin["userId"]);
    EXPECT_EQ((*foundB)["participants"][0]["participantData"]["paletteindex"], 3);

    ProtocolClient relayA, relayB;
    EXPECT_EQ(JoinRelay(relayA, *foundA)["peerId"], 1);
    EXPECT_EQ(JoinRelay(relayB, *foundB)["activePeers"], Json::array({1, 2}));
    std::vector<std::uint8_t> move = {3, 5, 2, 2};
    relayA.SendFrame(protocol::Channel::Reliable, {1, protocol::PayloadKind::Raw, {}, move});
    auto got = relayB.WaitFrame();
    ASSERT_TRUE(got);
    EXPECT_EQ(protocol::DecodeDeliveredFrame(got->Bytes)->Sender, 1);
    // Each role answers only its own requests.
    EXPECT_EQ((*relayA.Request("deviceLogin", {{"displayName", "X"}}))["error"]["code"], "unknownOp");
    EXPECT_EQ((*a.Request("relayJoin", {{"matchId", (*foundA)["matchId"]}, {"accessToken", (*foundA)["accessToken"]}}))
                  ["error"]["code"],
              "unknownOp");

    // A custom match hosted through one front and joined through the other.
    Json hostData = {{"host", "Alice"}, {"pendingmatchid", "clusterPendingMatch1"}};
    OkOf(a.Request("matchmaking", {{"matchShortCode", "customonevone24"}, {"matchData", hostData}}));
    Json listed = OkOf(b.Request("findPendingMatches", {{"matchShortCode", "customonevone24"}}));
    ASSERT_EQ(listed["pendingMatches"].size(), 1u) << listed.dump();
    EXPECT_EQ(listed["pendingMatches"][0]["matchData"], hostData);
    OkOf(b.Request("joinPendingMatch",
                   {{"matchShortCode", "customonevone24"}, {"pendingMatchId", listed["pendingMatches"][0]["id"]}}));
    auto hosted = a.WaitNotification("matchFound");
    auto joined = b.WaitNotification("matchFound");
    ASSERT_TRUE(hosted && joined);
    EXPECT_EQ((*hosted)["matchId"], (*joined)["matchId"]);
    ProtocolClient hostRelay, joinRelay;
    EXPECT_EQ(JoinRelay(hostRelay, *hosted)["peerId"], 1);
    EXPECT_EQ(JoinRelay(joinRelay, *joined)["peerId"], 2);
}

TEST_F(ClusterTest, AKilledRelayEndsItsMatchAsADisconnectAndTheNextMatchGoesToTheOtherRelay) {
    ProtocolClient a, b;
    LoggedIn(a, *fronts_[0], "Alice");
    LoggedIn(b, *fronts_[1], "Bob");
    OkOf(a.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    OkOf(b.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    auto foundA = a.WaitNotification("matchFound");
    auto foundB = b.WaitNotification("matchFound");
    ASSERT_TRUE(foundA && foundB);
    ProtocolClient relayA, relayB;
    JoinRelay(relayA, *foundA);
    JoinRelay(relayB, *foundB);

    const int carrying = (*foundA)["port"];
    auto& dead = relays_[0]->Port() == carrying ? relays_[0] : relays_[1];
    auto& alive = relays_[0]->Port() == carrying ? relays_[1] : relays_[0];
    const int other = alive->Port();
    dead->Kill();
    // Both players lose the relay within the connection's time-out.
    std::vector<std::uint8_t> move = {3, 5, 2, 2};
    relayA.SendFrame(protocol::Channel::Reliable, {1, protocol::PayloadKind::Raw, {}, move});
    relayB.SendFrame(protocol::Channel::Reliable, {1, protocol::PayloadKind::Raw, {}, move});
    // The front connections are kept serviced meanwhile, as the game does.
    bool lostA = false, lostB = false;
    for (auto deadline = std::chrono::steady_clock::now() + 40s;
         !(lostA && lostB) && std::chrono::steady_clock::now() < deadline;) {
        lostA = lostA || relayA.WaitDisconnected(50ms);
        lostB = lostB || relayB.WaitDisconnected(50ms);
        a.Pump(50ms);
        b.Pump(50ms);
    }
    EXPECT_TRUE(lostA && lostB);

    OkOf(a.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    OkOf(b.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    auto againA = a.WaitNotification("matchFound", 10s);
    auto againB = b.WaitNotification("matchFound", 10s);
    ASSERT_TRUE(againA && againB);
    EXPECT_EQ((*againA)["port"], other) << "a relay that stopped refreshing is out of the choice";
    ProtocolClient rejoinA, rejoinB;
    EXPECT_EQ(JoinRelay(rejoinA, *againA)["peerId"], 1);
    EXPECT_EQ(JoinRelay(rejoinB, *againB)["peerId"], 2);
}

TEST_F(ClusterTest, PlayersOfAKilledFrontComeBackThroughTheOtherWithTheirSessions) {
    ProtocolClient a, b;
    Json alice = LoggedIn(a, *fronts_[0], "Alice");
    Json bob = LoggedIn(b, *fronts_[0], "Bob");
    OkOf(b.Request("register", {{"userName", "wanderer"}, {"password", "a long secret"}}));
    // Alice is searching when her front dies outright.
    OkOf(a.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    fronts_[0]->Kill();

    ProtocolClient againA, againB;
    ASSERT_TRUE(againA.Connect("127.0.0.1", fronts_[1]->Port()));
    ASSERT_TRUE(againB.Connect("127.0.0.1", fronts_[1]->Port()));
    EXPECT_EQ(OkOf(againA.Request("sessionLogin", {{"sessionToken", alice["sessionToken"]}}))["userId"], alice["userId"]);
    EXPECT_EQ(OkOf(againB.Request("sessionLogin", {{"sessionToken", bob["sessionToken"]}}))["userId"], bob["userId"]);
    EXPECT_EQ(OkOf(againB.Request("login", {{"userName", "wanderer"}, {"password", "a long secret"}}))["userId"],
              bob["userId"]);
    // The search left behind on the dead front does not stand in the way of a new one.
    ExpectAutomatch(againA, againB);
}

// The database goes away for 10 s under two fronts and two relays. New accounts, made one after
// the other through both fronts across the outage, are refused clearly while it is down and never
// lost once acknowledged; afterwards the fronts and relays carry matches again by themselves.
TEST_F(ClusterTest, TheClusterRidesOutADatabaseOutageWithoutLosingAnAcknowledgedAccount) {
    ProtocolClient clients[2];
    for (int f = 0; f < 2; ++f) ASSERT_TRUE(clients[f].Connect("127.0.0.1", fronts_[f]->Port()));
    std::vector<Json> acknowledged;
    int refused = 0, afterOutage = 0;
    bool stopped = false, restarted = false;
    auto outageStarts = std::chrono::steady_clock::now() + 2s;
    auto outageEnds = outageStarts + 10s;
    // Bounded in count and time; each front sees a login from this address at most every 2 s,
    // under the logins it allows per address.
    const auto deadline = outageEnds + 20s;
    for (int i = 0; i < 2000 && std::chrono::steady_clock::now() < deadline; ++i) {
        auto now = std::chrono::steady_clock::now();
        if (!stopped && now >= outageStarts) stopped = postgres_->Stop();
        if (stopped && !restarted && now >= outageEnds) restarted = postgres_->Start();
        auto reply = DeviceLogin(clients[i % 2], "", "Player" + std::to_string(i));
        ASSERT_TRUE(reply) << "every request gets an answer, also while the database is down";
        if (reply->contains("ok")) {
            acknowledged.push_back((*reply)["ok"]);
            // Both fronts recovered by themselves; a few accounts after the outage are enough.
            if (restarted && ++afterOutage == 4) break;
        } else {
            ++refused;
            EXPECT_EQ((*reply)["error"]["code"], "internal") << reply->dump();
        }
        std::this_thread::sleep_for(1050ms);
    }
    ASSERT_TRUE(stopped && restarted);
    EXPECT_GT(refused, 0);
    ASSERT_GE(afterOutage, 4);

    // Every account a front said it made is there, through a fresh front too.
    auto again = Server({"--role", "front"});
    ProtocolClient check;
    ASSERT_TRUE(check.Connect("127.0.0.1", again->Port()));
    for (const Json& account : acknowledged) {
        auto login = DeviceLogin(check, account["deviceToken"], "ignored");
        ASSERT_TRUE(login && login->contains("ok")) << (login ? login->dump() : "no reply");
        EXPECT_EQ((*login)["ok"]["userId"], account["userId"]);
    }
    // The relays registered themselves again: the two fronts' players meet on one of them.
    ExpectAutomatch(clients[0], clients[1]);
}

}  // namespace
