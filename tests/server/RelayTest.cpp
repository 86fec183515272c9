/*
 * Checks how the relay seats the players of a match and passes frames between them, on a backend
 * run inside the test process. Each player uses two connections: a control connection that logs
 * in, searches and is told of the match, and a relay connection that joins with the match id and
 * token from that notification. Match() goes through all of this, so most tests start with both
 * players seated, the earlier searcher as peer 1 and the later as peer 2. Frames are handed
 * straight to the backend, and the tests compare what the recording transport holds for each
 * receiving connection.
 */
#include "BackendFixture.h"

#include "protocol/Limits.h"
#include "server/ServerLimits.h"
#include "protocol/RelayFrame.h"

namespace servertest {
namespace {

using RelayChannel = protocol::Channel;

class RelayTest : public BackendTest {
protected:
    // Relay is 0 until the player has a relay connection. The match id and token are kept so that
    // a test can take the same seat again from another connection.
    struct Player {
        ConnectionId Control;
        ConnectionId Relay;
        std::string MatchId;
        std::string Token;
    };

    // Two players paired under `code`, each joined to the relay on its own connection.
    std::pair<Player, Player> Match(const std::string& code = "autoMatch1v1") {
        Player a{LoggedIn("A"), 0, "", ""};
        Player b{LoggedIn("B"), 0, "", ""};
        // A searches first and so becomes peer 1; the tests rely on this when they check who sent
        // a frame.
        Ok(a.Control, "matchmaking", {{"matchShortCode", code}});
        Ok(b.Control, "matchmaking", {{"matchShortCode", code}});
        // This can start only after both searches, because A's matchFound is not sent until B has
        // searched.
        for (Player* p : {&a, &b}) {
            Json found = Notifications(p->Control, "matchFound").back();
            p->MatchId = found["matchId"];
            p->Token = found["accessToken"];
            p->Relay = Connect();
            Ok(p->Relay, "relayJoin", {{"matchId", p->MatchId}, {"accessToken", p->Token}});
        }
        return {a, b};
    }

    // Takes plain bytes, so that a test can also pass in frames that no encoder would produce.
    void SendFrame(ConnectionId from, RelayChannel channel, std::vector<std::uint8_t> bytes) {
        backend_->FrameReceived(from, channel, bytes);
    }
    // An empty target list means the other peers of the match. The encoder's result is used
    // without a check, so the arguments must form a valid frame.
    static std::vector<std::uint8_t> Frame(std::uint16_t op, std::vector<std::uint8_t> payload,
                                           std::vector<std::uint8_t> targets = {}) {
        return *protocol::EncodeClientFrame({op, protocol::PayloadKind::Raw, std::move(targets), payload});
    }
    // The list keeps growing during a test, so the sizes compared are totals since its start.
    std::vector<RecordingTransport::Frame>& FramesAt(ConnectionId c) { return Transport.Frames[c]; }
};

// Does the steps of Match() by hand, because it needs the answer to each join and the state
// between the two.
TEST_F(RelayTest, JoiningReportsPeerIdsAndActivePeers) {
    Player a{LoggedIn("A"), Connect(), "", ""};
    Player b{LoggedIn("B"), Connect(), "", ""};
    Ok(a.Control, "matchmaking", {{"matchShortCode", "autoMatch1v1"}});
    Ok(b.Control, "matchmaking", {{"matchShortCode", "autoMatch1v1"}});
    Json foundA = Notifications(a.Control, "matchFound")[0];
    Json foundB = Notifications(b.Control, "matchFound")[0];

    Json joinedA = Ok(a.Relay, "relayJoin", {{"matchId", foundA["matchId"]}, {"accessToken", foundA["accessToken"]}});
    EXPECT_EQ(joinedA["peerId"], 1);
    EXPECT_EQ(joinedA["activePeers"], Json::array({1}));
    Json joinedB = Ok(b.Relay, "relayJoin", {{"matchId", foundB["matchId"]}, {"accessToken", foundB["accessToken"]}});
    EXPECT_EQ(joinedB["peerId"], 2);
    EXPECT_EQ(joinedB["activePeers"], Json::array({1, 2}));
    // A joined while it was alone and was told [1], so this notification is how it learns that
    // peer 2 has arrived.
    auto connected = Notifications(a.Relay, "peerConnected");
    ASSERT_EQ(connected.size(), 1u);
    EXPECT_EQ(connected[0]["peerId"], 2);
    EXPECT_EQ(connected[0]["activePeers"], Json::array({1, 2}));
}

TEST_F(RelayTest, FramesReachOnlyTheOtherPeerOfTheSameMatchWithTheSenderStamped) {
    auto [a, b] = Match();
    // Peer ids start again at 1 in each match. Frames routed by peer id alone would turn up at c
    // or d.
    auto [c, d] = Match();
    SendFrame(a.Relay, RelayChannel::Reliable, Frame(3, {9, 8, 7}));
    // The two directions use different channels, to show that a frame is delivered on the channel
    // it was sent on.
    SendFrame(b.Relay, RelayChannel::UnreliableSequenced, Frame(13, {4}));

    ASSERT_EQ(FramesAt(b.Relay).size(), 1u);
    auto delivered = protocol::DecodeDeliveredFrame(FramesAt(b.Relay)[0].Bytes);
    ASSERT_TRUE(delivered);
    EXPECT_EQ(delivered->OpCode, 3);
    EXPECT_EQ(delivered->Sender, 1);
    EXPECT_EQ(std::vector<std::uint8_t>(delivered->Payload.begin(), delivered->Payload.end()), (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_EQ(FramesAt(b.Relay)[0].Channel, RelayChannel::Reliable);

    ASSERT_EQ(FramesAt(a.Relay).size(), 1u);
    EXPECT_EQ(FramesAt(a.Relay)[0].Channel, RelayChannel::UnreliableSequenced);
    EXPECT_EQ(protocol::DecodeDeliveredFrame(FramesAt(a.Relay)[0].Bytes)->Sender, 2);

    EXPECT_TRUE(FramesAt(c.Relay).empty());
    EXPECT_TRUE(FramesAt(d.Relay).empty());
}

TEST_F(RelayTest, TargetedFramesGoOnlyToListedPeersOfTheMatch) {
    auto [a, b] = Match();
    auto [c, d] = Match();
    SendFrame(a.Relay, RelayChannel::Reliable, Frame(104, {1}, {1, 2}));  // lobby style: everyone, itself too
    // A gets its own frame back because it listed itself; with an empty list it would not. The
    // next frame lists only peer 2, so A stays at 1 and B goes to 2.
    EXPECT_EQ(FramesAt(a.Relay).size(), 1u);
    EXPECT_EQ(FramesAt(b.Relay).size(), 1u);
    SendFrame(a.Relay, RelayChannel::Reliable, Frame(106, {}, {2}));
    EXPECT_EQ(FramesAt(a.Relay).size(), 1u);
    EXPECT_EQ(FramesAt(b.Relay).size(), 2u);
    // Peer ids of another match, or none at all, reach nobody.
    SendFrame(a.Relay, RelayChannel::Reliable, Frame(106, {}, {0, 3, 200}));
    EXPECT_EQ(FramesAt(b.Relay).size(), 2u);
    EXPECT_TRUE(FramesAt(c.Relay).empty());
    EXPECT_TRUE(FramesAt(d.Relay).empty());
}

TEST_F(RelayTest, ASpoofedSenderIsImpossible) {
    auto [a, b] = Match();
    // The only sender field a client could write is the byte the server stamps; here it names
    // peer 2 as a would-be target count, so the frame is read as a target list, never as a sender.
    std::vector<std::uint8_t> forged = {6, 0, 0, 2, 2, 2};
    SendFrame(a.Relay, RelayChannel::Reliable, forged);
    // Read as a client frame, the bytes are op 6, kind 0, two targets, then peer 2 twice. B still
    // gets the frame only once.
    ASSERT_EQ(FramesAt(b.Relay).size(), 1u);
    EXPECT_EQ(protocol::DecodeDeliveredFrame(FramesAt(b.Relay)[0].Bytes)->Sender, 1);
    // The control connection of a player is not in the match: its frames go nowhere.
    SendFrame(a.Control, RelayChannel::Reliable, Frame(6, {}));
    EXPECT_EQ(FramesAt(b.Relay).size(), 1u);
}

TEST_F(RelayTest, AWrongTokenOrMatchIsRefused) {
    auto [a, b] = Match();
    ConnectionId intruder = Connect("10.66.0.1");
    // A wrong token and an unknown match get the same answer, so the reply does not tell which of
    // them was wrong. Leaving the token out is a malformed request instead.
    EXPECT_EQ(ErrorCode(intruder, "relayJoin", {{"matchId", a.MatchId}, {"accessToken", std::string(64, '0')}}), "forbidden");
    EXPECT_EQ(ErrorCode(intruder, "relayJoin", {{"matchId", "nope"}, {"accessToken", a.Token}}), "forbidden");
    EXPECT_EQ(ErrorCode(intruder, "relayJoin", {{"matchId", a.MatchId}}), "badRequest");
    SendFrame(intruder, RelayChannel::Reliable, Frame(6, {1}));
    EXPECT_TRUE(FramesAt(a.Relay).empty());
    EXPECT_TRUE(FramesAt(b.Relay).empty());
    // The players in the match hear nothing of the failed joins.
    EXPECT_TRUE(Notifications(a.Relay, "peerDisconnected").empty());
}

TEST_F(RelayTest, MalformedFramesAreRefusedAndChangeNothing) {
    auto [a, b] = Match();
    // The five frames are an empty one, a header cut off after three bytes, one with 7 in the
    // place of the kind, one that announces five targets with a single byte left, and one a byte
    // over the size limit.
    for (const auto& bad : std::vector<std::vector<std::uint8_t>>{
             {}, {1, 0, 0}, {1, 0, 7, 0}, {1, 0, 0, 5, 1}, std::vector<std::uint8_t>(protocol::limits::RelayFrameBytes + 1, 0)}) {
        SendFrame(a.Relay, RelayChannel::Reliable, bad);
    }
    EXPECT_TRUE(FramesAt(b.Relay).empty());
    // One line for each refusal. The log was not cleared first, so this also means that Match()
    // logged nothing.
    EXPECT_EQ(Logged.size(), 5u);
    // A valid frame still gets through, so the refusals did not cost the sender its seat.
    SendFrame(a.Relay, RelayChannel::Reliable, Frame(1, {1, 2, 2, 2}));
    EXPECT_EQ(FramesAt(b.Relay).size(), 1u);
}

TEST_F(RelayTest, APeerThatVanishesIsReportedToTheMatch) {
    auto [a, b] = Match();
    // Only the relay connection goes away; B's control connection stays open and does not keep the
    // seat active.
    backend_->Disconnected(b.Relay);
    auto left = Notifications(a.Relay, "peerDisconnected");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]["peerId"], 2);
    EXPECT_EQ(left[0]["activePeers"], Json::array({1}));
    // It may come back with its token within the grace time, and is reported again.
    ConnectionId back = Connect();
    EXPECT_EQ(Ok(back, "relayJoin", {{"matchId", b.MatchId}, {"accessToken", b.Token}})["peerId"], 2);
    // The total is 2: one from the join inside Match() and one from this return.
    EXPECT_EQ(Notifications(a.Relay, "peerConnected").size(), 2u);
}

TEST_F(RelayTest, JoiningWithTheSameTokenElsewhereTakesOverTheSeat) {
    auto [a, b] = Match();
    ConnectionId second = Connect();
    Ok(second, "relayJoin", {{"matchId", b.MatchId}, {"accessToken", b.Token}});
    // The newer connection wins the seat and the older one is dropped, so a player whose old
    // connection hangs can get back in.
    EXPECT_EQ(Transport.Dropped, std::vector<ConnectionId>{b.Relay});
    SendFrame(a.Relay, RelayChannel::Reliable, Frame(2, {}));
    EXPECT_EQ(FramesAt(second).size(), 1u);
    EXPECT_TRUE(FramesAt(b.Relay).empty());
}

TEST_F(RelayTest, MatchesAreForgottenOnceEmptyOrNeverJoined) {
    auto [a, b] = Match();
    ConnectionId x = LoggedIn("X");
    ConnectionId y = LoggedIn("Y");
    Ok(x, "matchmaking", {{"matchShortCode", "autoMatch1v1"}});
    Ok(y, "matchmaking", {{"matchShortCode", "autoMatch1v1"}});
    // One match has both players seated and the other, of x and y, is never joined. The two are
    // forgotten after different times.
    EXPECT_EQ(backend_->RelayMatches().Matches(), 2u);
    backend_->Disconnected(a.Relay);
    backend_->Disconnected(b.Relay);
    // By 31 seconds the match that both players left is gone, while the one still waiting for its
    // first join stays until the longer wait is over.
    Advance(31);
    EXPECT_EQ(backend_->RelayMatches().Matches(), 1u);
    Advance(600);
    EXPECT_EQ(backend_->RelayMatches().Matches(), 0u);
}

TEST_F(RelayTest, AClientThatKeepsSendingGarbageIsDisconnected) {
    ConnectionId c = Connect();
    for (int i = 0; i < server::limits::RefusedInARow; ++i) SendText(c, "{not json");
    EXPECT_EQ(Transport.Dropped, std::vector<ConnectionId>{c});
    // The test never reports c as disconnected, so the backend must have removed the connection
    // itself when it dropped it.
    EXPECT_EQ(backend_->Connections(), 0u);
}

}  // namespace
}  // namespace servertest
