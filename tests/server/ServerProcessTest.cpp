// The real beamfield-server process on a free loopback port, spoken to over ENet.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "server/net/ProtocolClient.h"
#include "protocol/Limits.h"
#include "support/ServerProcess.h"

namespace {

namespace fs = std::filesystem;
using server::Json;
using server::ProtocolClient;
using RelayChannel = protocol::Channel;
using namespace std::chrono_literals;

// Gives each test a directory of its own for the server's database. The server is started by the
// test body and not here, because some tests run two processes one after the other on the same
// database.
class ServerProcessTest : public ::testing::Test {
protected:
    // The process id keeps runs that overlap apart, and the test name keeps the tests of one run
    // apart.
    ServerProcessTest()
        : dir_(fs::temp_directory_path() / ("beamfield-server-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        fs::create_directories(dir_);
    }
    // Runs after the test body has ended, when the ServerProcess objects local to it are already
    // gone.
    ~ServerProcessTest() override { fs::remove_all(dir_); }

    std::string Db() const { return (dir_ / "server.db").string(); }

    // Unwraps the `ok` part of a reply. A missing reply or an error marks the test as failed but
    // returns an empty object, so the caller can go on. It has to be EXPECT, since ASSERT works
    // only in functions that return nothing.
    static Json OkOf(const std::optional<Json>& reply) {
        EXPECT_TRUE(reply && reply->contains("ok")) << (reply ? reply->dump() : "no reply");
        return reply && reply->contains("ok") ? (*reply)["ok"] : Json::object();
    }
    // Gives "(none)" both for a successful answer and for no answer at all, and does not fail the
    // test itself. Callers that must tell the two apart look at the reply.
    static std::string ErrorOf(const std::optional<Json>& reply) {
        return reply && reply->contains("error") ? (*reply)["error"]["code"].get<std::string>() : "(none)";
    }

    // Connected and logged in by device; `token` carries the device token in and out.
    static Json DeviceLogin(ProtocolClient& client, int port, std::string& token, const std::string& name) {
        EXPECT_TRUE(client.Connect("127.0.0.1", port));
        Json fields = {{"displayName", name}};
        // Left out at the first login, which makes a new account. Sent again later, it leads back
        // to the same account, as the restart test shows.
        if (!token.empty()) fields["deviceToken"] = token;
        Json login = OkOf(client.Request("deviceLogin", fields));
        // A failed login leaves the token empty, so the caller's old one is not kept.
        token = login.value("deviceToken", "");
        return login;
    }

    fs::path dir_;
};

TEST_F(ServerProcessTest, TwoClientsMeetAndRelayBothDeliveryIntents) {
    testsupport::ServerProcess process(Db());
    // Port() is 0 for a process that is not listening, so this stops the test before it tries to
    // connect.
    ASSERT_GT(process.Port(), 0);
    ProtocolClient a, b;
    std::string tokenA, tokenB;
    DeviceLogin(a, process.Port(), tokenA, "Zaptortron1");
    DeviceLogin(b, process.Port(), tokenB, "Zaptortron2");
    // The database is new and nothing has set this property, so the value comes from the server
    // itself.
    EXPECT_EQ(OkOf(a.Request("getProperty", {{"propertyShortCode", "currentgameversion"}}))["property"]["currentgameversion"], 24);

    // A searches first and so becomes peer 1, which the checks of `peerId` and `Sender` below
    // depend on.
    OkOf(a.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}, {"participantData", {{"paletteindex", 1}}}}));
    OkOf(b.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    auto foundA = a.WaitNotification("matchFound");
    auto foundB = b.WaitNotification("matchFound");
    ASSERT_TRUE(foundA && foundB);
    // The server listens on whichever port was free, and the notification must name that one for
    // the players to reach the relay.
    EXPECT_EQ((*foundA)["port"], process.Port());

    // Each real-time session on its own connection, as the game does.
    ProtocolClient relayA, relayB;
    ASSERT_TRUE(relayA.Connect("127.0.0.1", process.Port()));
    ASSERT_TRUE(relayB.Connect("127.0.0.1", process.Port()));
    // A has to join before B: only then does B's answer list both peers, and only then is A sent
    // the peerConnected awaited below.
    EXPECT_EQ(OkOf(relayA.Request("relayJoin", {{"matchId", (*foundA)["matchId"]}, {"accessToken", (*foundA)["accessToken"]}}))["peerId"], 1);
    EXPECT_EQ(OkOf(relayB.Request("relayJoin", {{"matchId", (*foundB)["matchId"]}, {"accessToken", (*foundB)["accessToken"]}}))["activePeers"],
              Json::array({1, 2}));
    ASSERT_TRUE(relayA.WaitNotification("peerConnected"));

    std::vector<std::uint8_t> move = {3, 5, 2, 2};
    relayA.SendFrame(RelayChannel::Reliable, {1, protocol::PayloadKind::Raw, {}, move});
    auto got = relayB.WaitFrame();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Channel, RelayChannel::Reliable);
    auto frame = protocol::DecodeDeliveredFrame(got->Bytes);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->OpCode, 1);
    // Op code and payload arrive as they were sent. The sender is not among the things A sent; the
    // server adds it.
    EXPECT_EQ(frame->Sender, 1);
    EXPECT_EQ(std::vector<std::uint8_t>(frame->Payload.begin(), frame->Payload.end()), move);

    std::vector<std::uint8_t> turn = {3};
    // The answer goes the other way on the unreliable channel, so both delivery modes and both
    // directions are covered.
    relayB.SendFrame(RelayChannel::UnreliableSequenced, {13, protocol::PayloadKind::Raw, {}, turn});
    auto back = relayA.WaitFrame();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Channel, RelayChannel::UnreliableSequenced);
    EXPECT_EQ(protocol::DecodeDeliveredFrame(back->Bytes)->Sender, 2);

    // Only the relay connection is closed. B's control connection stays open, and A must still be
    // told that peer 2 has left.
    relayB.Close();
    auto left = relayA.WaitNotification("peerDisconnected");
    ASSERT_TRUE(left);
    EXPECT_EQ((*left)["peerId"], 2);
}

TEST_F(ServerProcessTest, HostileMessagesAreRefusedAndTheHonestSideSeesNothing) {
    testsupport::ServerProcess process(Db());
    ASSERT_GT(process.Port(), 0);
    ProtocolClient honest, cheat;
    std::string honestToken, cheatToken;
    Json honestLogin = DeviceLogin(honest, process.Port(), honestToken, "Honest");
    DeviceLogin(cheat, process.Port(), cheatToken, "Cheat");
    // Stored before anything hostile is sent, so that the last line of the test can show it is
    // still there.
    OkOf(honest.Request("event", {{"eventKey", "setmyprivatedata"}, {"attributes", {{"controls", "mine"}}}}));
    // The honest player searches first and becomes peer 1, the cheat peer 2. The forged frame and
    // the sender check below are built on these numbers.
    OkOf(honest.Request("matchmaking", {{"matchShortCode", "onevoneonline22"}}));
    OkOf(cheat.Request("matchmaking", {{"matchShortCode", "onevoneonline22"}}));
    auto found = honest.WaitNotification("matchFound");
    auto cheatFound = cheat.WaitNotification("matchFound");
    ASSERT_TRUE(found && cheatFound);
    ProtocolClient honestRelay, cheatRelay;
    ASSERT_TRUE(honestRelay.Connect("127.0.0.1", process.Port()));
    ASSERT_TRUE(cheatRelay.Connect("127.0.0.1", process.Port()));
    OkOf(honestRelay.Request("relayJoin", {{"matchId", (*found)["matchId"]}, {"accessToken", (*found)["accessToken"]}}));

    // A relay join with the other player's match but a made-up token.
    EXPECT_EQ(ErrorOf(cheatRelay.Request("relayJoin", {{"matchId", (*found)["matchId"]}, {"accessToken", std::string(64, 'a')}})),
              "forbidden");
    // The cheat now joins properly with its own token. The frames below therefore come from a
    // seated player, and those refused are refused for their content and not for a missing seat.
    OkOf(cheatRelay.Request("relayJoin", {{"matchId", (*cheatFound)["matchId"]}, {"accessToken", (*cheatFound)["accessToken"]}}));

    // Another account's data: requests carry no account, so the cheat only ever reads its own.
    EXPECT_EQ(OkOf(cheat.Request("event", {{"eventKey", "getmyprivatedata"}, {"userId", honestLogin["userId"]}}))["scriptData"],
              Json::object());
    EXPECT_EQ(ErrorOf(cheat.Request("sessionLogin", {{"sessionToken", std::string(64, 'b')}})), "badCredentials");

    // Truncated, oversized and forged frames.
    cheatRelay.SendRaw(RelayChannel::Reliable, std::vector<std::uint8_t>{6, 0});
    cheatRelay.SendRaw(RelayChannel::Reliable, std::vector<std::uint8_t>(protocol::limits::RelayFrameBytes + 1, 0));
    // Announces nine targets and then ends, so the list runs past the end of the frame.
    cheatRelay.SendRaw(RelayChannel::Reliable, std::vector<std::uint8_t>{6, 0, 0, 9});
    // Op 6 whose fourth byte, the sender's place in a delivered frame, names the honest peer 1:
    // the server reads it as one target (peer 1) and stamps the cheat's own id.
    std::vector<std::uint8_t> forged = {6, 0, 0, 1, 1, 1};
    cheatRelay.SendRaw(RelayChannel::Reliable, forged);
    // ENet delivers reliable packets of a channel in order, so the three bad frames reach the
    // server before this one. Had any of them been passed on, it would arrive here first. The
    // forged one itself is valid: op 6, one target, peer 1, and a payload of one byte.
    auto arrived = honestRelay.WaitFrame(1000ms);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(protocol::DecodeDeliveredFrame(arrived->Bytes)->Sender, 2);
    // Gives a stray frame time to arrive before checking that none was kept.
    honestRelay.Pump(200ms);
    EXPECT_EQ(honestRelay.KeptFrames(), 0u);

    // An oversized control message is never taken in.
    std::string huge = "{\"id\":1,\"op\":\"hello\",\"x\":\"" + std::string(protocol::limits::ControlMessageBytes, 'x') + "\"}";
    // The padding alone is as long as the limit, so the JSON around it takes the message over. The
    // text is well formed, which leaves its size as the reason to refuse it.
    cheat.SendRaw(RelayChannel::Control, std::span(reinterpret_cast<const std::uint8_t*>(huge.data()), huge.size()));
    // Shows that the server still answers after the oversized message, and that the honest
    // player's data is unchanged.
    EXPECT_EQ(OkOf(honest.Request("event", {{"eventKey", "getmyprivatedata"}}))["scriptData"]["controls"], "mine");
}

// A stranger floods the owner's user name with wrong passwords from one address, on several
// connections and without waiting for answers; the owner, from another address, is answered
// `busy` at most a few times and then logged in.
TEST_F(ServerProcessTest, TheOwnerLogsInWithinAFewTriesWhileAStrangerFloodsWrongPasswords) {
    testsupport::ServerProcess process(Db());
    const int port = process.Port();
    ASSERT_GT(port, 0);
    {
        // The block closes this connection before the flood begins. What remains is the account,
        // now with a user name and password to log in with.
        ProtocolClient setUp("127.0.0.3");
        std::string token;
        DeviceLogin(setUp, port, token, "Owner");
        OkOf(setUp.Request("register", {{"userName", "dave"}, {"password", "good password"}}));
    }
    // These two are shared between the threads: the test clears `flooding` to end the loop, and
    // the flood thread counts in `sent` what it has sent. The strangers' clients are used by the
    // flood thread alone.
    std::atomic<bool> flooding = true;
    std::atomic<int> sent = 0;
    std::thread flood([&] {
        std::vector<std::unique_ptr<ProtocolClient>> strangers;
        for (int i = 0; i < 4; ++i) {
            strangers.push_back(std::make_unique<ProtocolClient>("127.0.0.2"));
            if (!strangers.back()->Connect("127.0.0.1", port)) strangers.pop_back();
        }
        // The same bytes are sent over and over with the same id, since nobody here matches
        // answers to requests.
        const std::string guess = R"({"id":1,"op":"login","userName":"dave","password":"a wrong guess"})";
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(guess.data()), guess.size());
        while (flooding) {
            for (auto& stranger : strangers) {
                // Twenty guesses go out in a row before the connection is serviced for a
                // millisecond. With four connections that makes 80 guesses a round, so the 500 the
                // test waits for are reached in the seventh.
                for (int i = 0; i < 20; ++i) stranger->SendRaw(RelayChannel::Control, bytes);
                stranger->Pump(1ms);
                sent += 20;
            }
        }
    });
    while (sent < 500) std::this_thread::sleep_for(10ms);

    // The owner uses another address than the strangers. Logins are limited per address, so the
    // flood's place in the queue is not the owner's.
    ProtocolClient owner("127.0.0.3");
    ASSERT_TRUE(owner.Connect("127.0.0.1", port));
    // The game tries again after a `busy` every quarter of a second.
    std::optional<Json> reply;
    int busy = 0;
    // Makes up to eight tries, a quarter of a second apart, and `busy` ends up as the number of
    // refusals. A missing reply also leaves the loop, because ErrorOf gives "(none)" for it, and
    // the final check then fails.
    for (; busy < 8; ++busy) {
        reply = owner.Request("login", {{"userName", "dave"}, {"password", "good password"}});
        if (ErrorOf(reply) != "busy") break;
        std::this_thread::sleep_for(250ms);
    }
    // Read while the flood is still running, so that the failure message shows how much was sent
    // by the time the owner had its answer.
    const int floodSent = sent;
    flooding = false;
    flood.join();
    EXPECT_TRUE(reply && reply->contains("ok")) << (reply ? reply->dump() : "no answer") << " after " << busy
                                                << " busy answers, " << floodSent << " wrong guesses sent";
}

// The data is written through one server process and read through a second one on the same
// database, so what the second returns can only have come from the file.
TEST_F(ServerProcessTest, ARestartKeepsAccountsAndTheirData) {
    std::string token;
    std::string userId;
    {
        testsupport::ServerProcess process(Db());
        ASSERT_GT(process.Port(), 0);
        ProtocolClient client;
        userId = DeviceLogin(client, process.Port(), token, "Zaptortron9")["userId"];
        OkOf(client.Request("changeUserDetails", {{"displayName", "Keeper"}}));
        OkOf(client.Request("event", {{"eventKey", "SetPlayerAppearance"},
                                      {"attributes", {{"MainColour", 5}, {"BodyType", 1}, {"VisorType", 0}, {"Skill", 12}}}}));
        OkOf(client.Request("event", {{"eventKey", "setmyprivatedata"}, {"attributes", {{"controls", "{\"k\":1}"}}}}));
        OkOf(client.Request("register", {{"userName", "keeper"}, {"password", "a long secret"}}));
        client.Close();
        // The first server has to end before the second opens the database. The result is checked
        // so that a failed stop is not mistaken for lost data.
        EXPECT_TRUE(process.Stop());
    }
    testsupport::ServerProcess again(Db());
    ASSERT_GT(again.Port(), 0);
    ProtocolClient client;
    // Sends the token from the first run together with a new display name. The account already
    // exists, so the name stored earlier, Keeper, stays and Zaptortron10 is not taken over.
    Json login = DeviceLogin(client, again.Port(), token, "Zaptortron10");
    EXPECT_EQ(login["userId"], userId);
    EXPECT_EQ(login["displayName"], "Keeper");
    Json details = OkOf(client.Request("accountDetails"));
    // The appearance was written by an event and is read back here through accountDetails.
    EXPECT_EQ(details["scriptData"]["appearance"]["MainColour"], 5);
    EXPECT_EQ(OkOf(client.Request("event", {{"eventKey", "getmyprivatedata"}}))["scriptData"]["controls"], "{\"k\":1}");

    // The user name and its password hash are kept too (checked on the server's worker thread).
    ProtocolClient other;
    ASSERT_TRUE(other.Connect("127.0.0.1", again.Port()));
    // The wrong password is tried first, to show that the stored hash is really compared. The
    // right one then leads to the same account from a client that holds no device token.
    EXPECT_EQ(ErrorOf(other.Request("login", {{"userName", "keeper"}, {"password", "not the secret"}})), "badCredentials");
    EXPECT_EQ(OkOf(other.Request("login", {{"userName", "keeper"}, {"password", "a long secret"}}))["userId"], userId);
}

TEST_F(ServerProcessTest, TheOperatorSetsPropertiesFromTheCommandLine) {
    {
        // Runs in its own block so that it is finished with the database before the server proper
        // starts on it.
        testsupport::ServerProcess setter(Db(), {"--set-property", "newsfeed", "{\"message\":\"Hello\"}"});
        EXPECT_EQ(setter.Port(), 0);  // it stores and exits without listening
    }
    testsupport::ServerProcess process(Db());
    ProtocolClient client;
    ASSERT_TRUE(client.Connect("127.0.0.1", process.Port()));
    // The value was given on the command line as JSON text and comes back as an object, so its
    // `message` field can be read directly.
    EXPECT_EQ(OkOf(client.Request("getProperty", {{"propertyShortCode", "newsfeed"}}))["property"]["message"], "Hello");
}

}  // namespace
