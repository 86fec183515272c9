// What a hostile client cannot do to the server: stall the hashing of other people's logins, hold
// connections without greeting, hog one address's connections, flood the relay or the log, or
// speak another protocol version unanswered.
#include "BackendFixture.h"
#include "protocol/RelayFrame.h"

namespace servertest {
namespace {

using HostileClientTest = BackendTest;

// The refusal names the server's own version twice, as the number 1 in its own field and in the
// message text. A client that spoke version 7 can therefore tell which version to use without
// parsing the sentence.
TEST_F(HostileClientTest, AnotherProtocolVersionIsRefusedWithTheServersVersion) {
    ConnectionId c = Connect();
    Json refused = Ask(c, "hello", {{"protocol", 7}});
    ASSERT_TRUE(refused.contains("error")) << refused.dump();
    EXPECT_EQ(refused["error"]["code"], "unsupportedVersion");
    EXPECT_EQ(refused["error"]["protocol"], 1);
    EXPECT_NE(refused["error"]["message"].get<std::string>().find("version 1"), std::string::npos);
}

// Two connections are opened and only one of them greets, so the drop list shows that the deadline
// picks out the silent one. The count of 1 at the end shows that the greeted one outlives it.
TEST_F(HostileClientTest, ConnectionsThatNeverSayHelloAreDroppedAtTheDeadline) {
    ConnectionId silent = ConnectSilently();
    Connect();
    Ok(silent, "deviceLogin", {{"displayName", "Zaptortron4"}});  // logging in is no greeting
    // The two steps bracket the deadline: nothing is dropped one second before it, and the drop
    // has happened once the whole span has passed.
    Advance(Options.HelloDeadlineSeconds - 1);
    EXPECT_TRUE(Transport.Dropped.empty());
    Advance(1);
    EXPECT_EQ(Transport.Dropped, std::vector<ConnectionId>{silent});
    EXPECT_EQ(backend_->Connections(), 1u);
}

TEST_F(HostileClientTest, OneAddressHoldsABoundedNumberOfConnections) {
    // The limit is set before MakeBackend(), so that the backend under test is made with it.
    Options.ConnectionsPerAddress = 3;
    MakeBackend();
    std::vector<ConnectionId> held;
    for (int i = 0; i < 5; ++i) held.push_back(ConnectSilently("10.6.6.6"));
    // With a limit of 3 the connections at indexes 0 to 2 stay, and those at 3 and 4 are dropped
    // as they arrive. The newcomers lose, not the holders.
    EXPECT_EQ(Transport.Dropped, (std::vector<ConnectionId>{held[3], held[4]}));
    ConnectSilently("10.7.7.7");
    EXPECT_EQ(Transport.Dropped.size(), 2u) << "another address is not affected";
    // Two of the three places are then taken, so the next connection from this address is the
    // third and fits.
    backend_->Disconnected(held[0]);
    Connect("10.6.6.6");
    EXPECT_EQ(Transport.Dropped.size(), 2u) << "a closed connection frees its place";
}

// Accepted logins are answered only by Tick(), which lets the test look at the queue in between.
// With room for 2, `first` and `other` take the places, `second` is refused for sharing an address
// with `first`, and `late` finds no place left.
TEST_F(HostileClientTest, PasswordHashingIsQueuedBoundedAndOnePerAddress) {
    Options.MaxQueuedHashes = 2;
    MakeBackend();
    Ok(LoggedIn(), "register", {{"userName", "dave"}, {"password", "good password"}});
    const std::string login = R"({"op":"login","userName":"dave","password":"a wrong guess","id":)";
    ConnectionId first = Connect("10.0.1.1"), second = Connect("10.0.1.1"), other = Connect("10.0.1.2"),
                 late = Connect("10.0.1.3");
    // All four logins go in before Tick() runs, and their order here decides who gets the two
    // places.
    for (ConnectionId c : {first, second, other, late}) SendText(c, login + "1}");
    auto codeOf = [&](ConnectionId c) {
        const Json& last = Transport.Control[c].back();  // the greeting's answer while none came
        return last.contains("error") ? last["error"]["code"].get<std::string>() : std::string("(waiting)");
    };
    EXPECT_EQ(codeOf(first), "(waiting)");
    EXPECT_EQ(codeOf(second), "busy") << "one hash in flight per address";
    EXPECT_EQ(codeOf(other), "(waiting)");
    EXPECT_EQ(codeOf(late), "busy") << "the queue is full";
    backend_->Tick();
    EXPECT_EQ(codeOf(first), "badCredentials");
    EXPECT_EQ(codeOf(other), "badCredentials");
    EXPECT_EQ(ErrorCode(second, "login", {{"userName", "dave"}, {"password", "a wrong guess"}}), "badCredentials")
        << "its place is free again";
}

TEST_F(HostileClientTest, ARelayFloodIsCutToTheRateAndItsRefusalsAreLoggedAtABoundedRate) {
    ConnectionId a = LoggedIn("Zaptortron1"), b = LoggedIn("Zaptortron2", "10.0.0.2");
    Ok(a, "matchmaking", {{"matchShortCode", "autoMatch1v1"}});
    Ok(b, "matchmaking", {{"matchShortCode", "autoMatch1v1"}});
    ConnectionId relayA = Connect(), relayB = Connect("10.0.0.2");
    for (auto [control, relay] : {std::pair{a, relayA}, std::pair{b, relayB}}) {
        Json found = Notifications(control, "matchFound").at(0);
        Ok(relay, "relayJoin", {{"matchId", found["matchId"]}, {"accessToken", found["accessToken"]}});
    }
    const std::vector<std::uint8_t> payload{1, 2, 3, 4};
    const auto move = *protocol::EncodeClientFrame({1, protocol::PayloadKind::Raw, {}, payload});
    // Cleared so that the count below covers the flood alone.
    Logged.clear();
    // 20,000 frames in two seconds.
    for (int i = 0; i < 20000; ++i) {
        backend_->FrameReceived(relayA, protocol::Channel::Reliable, move);
        // This is true for 40 values of i, so the clock moves 40 times 0.05, two seconds in all.
        if (i % 500 == 0) Now += 0.05;
    }
    const std::size_t relayed = Transport.Frames[relayB].size();
    EXPECT_GE(relayed, std::size_t(protocol::limits::RelayFrameBurst));
    // At most the burst plus what two seconds earn at the steady rate may pass; 2.1 leaves a
    // little slack.
    EXPECT_LE(relayed, std::size_t(protocol::limits::RelayFrameBurst + protocol::limits::RelayFramesPerSecond * 2.1));
    EXPECT_LT(Logged.size(), 30u) << "a flood of refusals makes a few log lines";
    bool counted = false;
    for (const std::string& line : Logged) counted = counted || line.find("more not logged") != std::string::npos;
    EXPECT_TRUE(counted) << "the lines say how many were left out";
    Now += 2;
    backend_->FrameReceived(relayA, protocol::Channel::Reliable, move);
    EXPECT_EQ(Transport.Frames[relayB].size(), relayed + 1) << "the steady rate comes back";
}

}  // namespace
}  // namespace servertest
