// The real-time session of an online match: launching once both peers are there, the senders,
// the receivers with their mirroring, and every message the sender may not send refused.

#include "OnlineFixture.h"
#include "arena/Block.h"
#include "match/Move.h"
#include "match/Player.h"

namespace onlinetest {
namespace {

using SessionTest = OnlineTest;

// The result is dereferenced unchecked, so call this only once the arena has its players, as after
// PlayOnlineMatch.
Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }

// Slots 1 and 2 hold the cell in the sender's own frame; a test chains the remaining slots onto
// the result.
RTData Cell(Coord c) { return RTData().SetInt(1, c.x).SetInt(2, c.y); }

// Empty grid entries and players are skipped, so the size of the result is the number of blocks
// stacked on the cell.
std::vector<Block*> BlocksAt(Coord cell) {
    std::vector<Block*> found;
    for (Block* b : Refs::Ref->_SolidsGrid.GetAll())
        if (b && b->Position == cell && !b->IsPlayer()) found.push_back(b);
    return found;
}

TEST_F(SessionTest, TheMatchLaunchesOnceWhenTheSecondPeerIsThere) {
    FakeSession& session = FindMatch();
    EXPECT_TRUE(session.Connected);
    EXPECT_EQ(session.Info.AccessToken, "token-a");
    ASSERT_TRUE(gsm().MatchInfo);

    // Joining with only this device's own id in the peer list must not launch; the arrival of peer
    // 2 completes the pair.
    session.Join(1, {1});
    EXPECT_FALSE(gsm().RealTimeSessionInProgress) << "one peer is no match";
    session.PeerArrives(2);
    EXPECT_TRUE(gsm().RealTimeSessionInProgress);
    auto* launched = gm()._Match.get();
    ASSERT_TRUE(launched);
    EXPECT_EQ(launched->MatchType, SpecialMatchType::Online);
    // Another ready signal and a third arrival both come after the launch. Comparing the match
    // pointer shows that neither replaced the running match with a new one.
    session.Callbacks.Ready(true);
    session.PeerArrives(3);
    EXPECT_EQ(gm()._Match.get(), launched) << "launched only once";

    ASSERT_EQ(launched->Players.size(), 2u);
    EXPECT_EQ(launched->Players[0]->PlayerNum, 1);
    EXPECT_FALSE(launched->Players[0]->IsRemote());
    EXPECT_EQ(launched->Players[1]->LeftOrRight, LeftRight::Right);
    EXPECT_EQ(launched->Players[1]->Name, "Them");
}

TEST_F(SessionTest, AFoundMatchWhoseSessionCannotBeJoinedEndsTheSearchAsNotFound) {
    backend->LogIn();
    int notFound = 0;
    // The last callback reports a search without a result. Counting its calls shows that a failed
    // join reports exactly once, not merely at least once.
    gsm().FindPlayers("autoMatch1v1", nullptr, [&] { ++notFound; });
    MatchFoundMessage found;
    found.Participants = {{1, "Me", {}}, {2, "Them", {}}};
    backend->Found(found);
    // The search did find a match, so MatchInfo and RTcomp have been set up by now. The failed
    // join has to clear both, or the manager would still appear to be in a match.
    backend->Sessions.back()->Callbacks.Ready(false);
    world.RunFrame();
    EXPECT_EQ(notFound, 1);
    EXPECT_FALSE(gsm().RTcomp);
    EXPECT_FALSE(gsm().MatchInfo);
}

TEST_F(SessionTest, SendersWaitForTheMatchAndTravelToTheOtherPeer) {
    FakeSession& session = FindMatch();
    // This move must be dropped, not kept for later: the count of three after the join would be
    // four if it were sent then.
    gsm().Send(MoveMessage{{3, 4}});
    EXPECT_TRUE(session.Outbox.empty()) << "nothing is sent or queued before the match is ready";

    session.Join(1, {1, 2});
    gsm().Send(MoveMessage{{-2, 4}});
    gsm().Send(TurnMessage{Direction::Left});
    gsm().ImReady(true);
    ASSERT_EQ(session.Outbox.size(), 3u);
    EXPECT_EQ(session.Outbox[0].OpCode, 1);
    // A move is four bytes: the sizes of x and y, then a sign byte for each, 1 for negative and 2
    // otherwise. The cell (-2, 4) therefore becomes 2, 4, 1, 2.
    EXPECT_EQ(std::get<std::vector<std::uint8_t>>(session.Outbox[0].Payload), (std::vector<std::uint8_t>{2, 4, 1, 2}));
    // A match message names no targets, whereas the lobby message below lists the active peers,
    // this device's own id included.
    EXPECT_TRUE(session.Outbox[0].Targets.empty());
    EXPECT_EQ(session.Outbox[1].Intent, DeliveryIntent::UnreliableSequenced);
    EXPECT_EQ(session.Outbox[2].Targets, (std::vector<int>{1, 2})) << "lobby messages go to every active peer";

    gsm().EndInternetMatch();
    EXPECT_FALSE(gsm().RTcomp);
    EXPECT_EQ(MyGSManager::WhatsMyPeerID(), 1);
}

TEST_F(SessionTest, ThePeersActionsArriveMirroredOnItsOwnPlayer) {
    FakeSession& session = PlayOnlineMatch();
    ASSERT_TRUE(P(2).IsRemote());

    // The peer sees itself on the left, so horizontal directions are swapped on arrival.
    session.Deliver(13, 2, std::vector<std::uint8_t>{3});  // Left in its frame
    EXPECT_EQ(P(2)._Move->Facing, Direction::Right);

    // Cells are mirrored about column 8 and the row is kept: 2 * 8 - 3 = 13.
    const Coord theirs{3, 5}, ours{13, 5};
    ASSERT_TRUE(BlocksAt(ours).empty());
    // After the cell come the kind, the hit points and the direction; slot 6 is the player the
    // block belongs to, which has to be the sender.
    RTData place = Cell(theirs).SetInt(3, int(Things::WeakWall)).SetFloat(4, 5).SetInt(5, int(Direction::Up));
    session.Deliver(3, 2, place.SetInt(6, 2).SetInt(7, 1));
    const auto placed = BlocksAt(ours);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->PlayerNum, 2);
    EXPECT_EQ(placed[0]->TeamNum, 2);

    // Op 6 reports a death. It is accepted here because peer 2 names its own player; the next test
    // names player 1 from the same peer and is refused.
    session.Deliver(6, 2, RTData().SetInt(1, 2));
    EXPECT_TRUE(P(2).IAmDead);
}

TEST_F(SessionTest, MessagesTheSenderMayNotSendAreRefusedAndChangeNothing) {
    FakeSession& session = PlayOnlineMatch();
    const Coord mine = P(1)._Block->Position;
    // A cell with a single block of this device's team (a base part, say).
    std::optional<Coord> lone;
    // The loop keeps the last match it finds. A cell with exactly one block is wanted so that both
    // a removal and an addition there change the count from 1.
    for (Block* b : Refs::Ref->_SolidsGrid.GetAll())
        if (b && !b->IsPlayer() && !b->IsPipe() && b->TeamNum == 1 && BlocksAt(b->Position).size() == 1) lone = b->Position;
    ASSERT_TRUE(lone);
    const std::size_t blocks = Refs::Ref->_SolidsGrid.GetAll().size();
    // The receiver mirrors every cell it is given, so the target is mirrored beforehand. Mirroring
    // twice gives the same cell back, and the message lands on the lone block.
    const Coord theirLone = lone->GetMirrorX(Constants::XMirrorPos, true);

    struct Case {
        const char* what;
        int op, sender;
        RTPayload payload;
    };
    // Most cases spoil one thing in a message that would otherwise pass. The first op 3 uses the
    // cell and block accepted in the test above, but with 1 in slot 6. A move has to be exactly
    // four bytes, so three and five are both refused. The echoed move is well formed, and only its
    // sender, this device itself, rules it out.
    const Case cases[] = {
        {"op 6 naming this device's player", 6, 2, RTData().SetInt(1, 1)},
        {"op 6 from a peer outside the match", 6, 3, RTData().SetInt(1, 3)},
        {"op 3 with this device's identity", 3, 2,
         Cell({3, 5}).SetInt(3, int(Things::WeakWall)).SetFloat(4, 5).SetInt(5, 0).SetInt(6, 1).SetInt(7, 1)},
        {"op 4 with this device's identity", 4, 2,
         Cell(theirLone).SetInt(3, int(Things::WeakWall)).SetFloat(4, 5).SetInt(5, 1).SetInt(6, 1)},
        {"op 14 on a cell without a stack", 14, 2, Cell(theirLone)},
        {"op 5 on this device's block", 5, 2, Cell(theirLone)},
        {"op 3 far from the sender's player", 3, 2,
         Cell(theirLone).SetInt(3, int(Things::WeakWall)).SetFloat(4, 5).SetInt(5, 0).SetInt(6, 2).SetInt(7, 9)},
        {"op 1 truncated", 1, 2, std::vector<std::uint8_t>{1, 2, 2}},
        {"op 1 over-long", 1, 2, std::vector<std::uint8_t>{1, 2, 2, 2, 9}},
        {"op 13 as structured data", 13, 2, RTData().SetInt(1, 3)},
        {"op 3 missing its identity", 3, 2, Cell({3, 5}).SetInt(3, int(Things::WeakWall)).SetFloat(4, 5).SetInt(5, 0)},
        {"op 1 echoed back from this device", 1, 1, std::vector<std::uint8_t>{0, 0, 2, 2}},
    };
    // The cases share one match, so a change let through by one would also upset the checks after
    // it; the label tells which came first. The frame in between lets delayed effects show.
    for (const Case& c : cases) {
        session.Deliver(c.op, c.sender, c.payload);
        world.RunFrame();
        EXPECT_FALSE(P(1).IAmDead) << c.what;
        EXPECT_EQ(P(1)._Block->Position, mine) << c.what;
        EXPECT_EQ(BlocksAt(*lone).size(), 1u) << c.what;
        EXPECT_EQ(Refs::Ref->_SolidsGrid.GetAll().size(), blocks) << c.what;
    }
    EXPECT_TRUE(log.Contains("Refused real-time message op 6 from peer 2", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("the sender is not in this match"));
    EXPECT_TRUE(log.Contains("no stack lies at"));
    EXPECT_TRUE(log.Contains("out of the sender's reach"));
}

// Turns each callback into one line of text, so a test can compare the order of calls and also see
// that a call did not come. The list belongs to the test; the receiver only points to it.
struct RecordingLobby : LobbyMessageReceiver {
    std::vector<std::string>* heard;
    explicit RecordingLobby(std::vector<std::string>* h) : heard(h) {}
    void OtherIsTyping(int s, bool t) override { heard->push_back("typing " + std::to_string(s) + " " + std::to_string(t)); }
    void OtherHasChatted(int s, const std::optional<std::string>& l) override {
        heard->push_back("chat " + std::to_string(s) + " " + l.value_or("<none>"));
    }
    void OtherHasJustJoinedLobby(int, const std::string&) override { heard->push_back("arrived"); }
    void HostUploadedLobbyDataIWillGetIt(const std::string& id) override { heard->push_back("data " + id); }
    void OtherIsReady(int s, bool r) override { heard->push_back("ready " + std::to_string(s) + " " + std::to_string(r)); }
    void OtherHasLaunchedMatch(bool, int) override { heard->push_back("launch"); }
    void OtherHasKickedMe() override { heard->push_back("kick"); }
    void OtherHasGotTheData(int, int) override { heard->push_back("got"); }
};

TEST_F(SessionTest, OnlyTheHostMayUploadLaunchOrKick) {
    std::vector<std::string> heard;
    LobbyMessageReceiver::Installed = std::make_unique<RecordingLobby>(&heard);
    // This device is peer 2 here. FindMatch puts the lower id first, so the other peer, the host
    // to be, is at index 0.
    FakeSession& session = FindMatch(2, 1);
    Participant& host = gsm().MatchInfo->Participants[0];
    ASSERT_EQ(host.PeerId, 1);
    // The host mark is read from the stored participants when a message arrives, so setting it
    // after the match was found is enough.
    host.ParticipantData = {{"host", 1}};
    session.Join(2, {1, 2});

    // Peer 3 is not in the match, so its message leaves no entry in the list.
    session.Deliver(105, 3, RTData().SetInt(1, 0).SetInt(2, 4));
    session.Deliver(101, 1, RTData().SetString(1, "hi"));
    session.Deliver(106, 1, RTData());
    // The single chat message accounts for the first two entries: it also ends the sender's typing
    // state before the text is passed on.
    EXPECT_EQ(heard, (std::vector<std::string>{"typing 1 0", "chat 1 hi", "kick"}));

    heard.clear();
    gsm().MatchInfo->Participants[0].ParticipantData = engine::Json::object();  // nobody hosts
    // One payload serves the three host messages. With the host mark gone, the kick that passed
    // above is refused although the sender is the same.
    for (int op : {103, 105, 106}) session.Deliver(op, 1, RTData().SetString(1, "L").SetInt(2, 1));
    // Readiness is not reserved for the host, so it still gets through and is the only entry.
    session.Deliver(104, 1, RTData().SetInt(1, 1));
    EXPECT_EQ(heard, (std::vector<std::string>{"ready 1 1"}));
    EXPECT_TRUE(log.Contains("only the host sends it"));
}

TEST_F(SessionTest, APeerThatLeavesIsADisconnectOfTheMatch) {
    FakeSession& session = PlayOnlineMatch();
    session.PeerLeaves(2);
    EXPECT_TRUE(log.Contains("Disconnected 2"));
    // The loss of the peer has to end the current round, not just be logged, or this side would
    // play on alone.
    EXPECT_TRUE(gm()._Match->CurrentRound.RoundOver);
}

// The arena's own account of a decided round goes to the other side, and an account that differs
// from it is a desync.
TEST_F(SessionTest, TheEndOfARoundIsSentAsThisSideHoldsItAndADifferentAccountIsADesync) {
    FakeSession& session = PlayOnlineMatch();
    P(1).Died();
    world.RunFrame();
    // The outbox also holds the other messages of the match, so the check is searched for by its
    // op code rather than by position.
    const auto sent = std::find_if(session.Outbox.begin(), session.Outbox.end(),
                                   [](const auto& out) { return out.OpCode == Constants::Opcode_MatchCheck; });
    ASSERT_NE(sent, session.Outbox.end());
    const auto check = MatchMessages::Decode(sent->OpCode, sent->Payload, false);
    ASSERT_TRUE(check);
    // The last field is a bit set of the dead, with bit n for player n: player 1 died, so it is 1
    // << 1 = 2. The 2 before it stands for the side that is left.
    EXPECT_EQ(std::get<MatchCheckMessage>(*check), (MatchCheckMessage{MatchCheckMessage::Stage::RoundOver, 0, 2, 1u << 1}));
    // One account alone cannot disagree; it takes the other side's report to compare with.
    EXPECT_FALSE(gsm().Agreement.Disagreed());

    // The other side saw its own player die first.
    session.Deliver(Constants::Opcode_MatchCheck, 2, RTData().SetInt(1, 0).SetInt(2, 0).SetInt(3, 1).SetInt(4, 1 << 2));
    // The peer reported 1 as the side left and 1 << 2 = 4 as the dead, against 2 and 2 here, so
    // both fields conflict.
    EXPECT_TRUE(gsm().Agreement.Disagreed());
    EXPECT_TRUE(log.Contains("disagree"));
}

}  // namespace
}  // namespace onlinetest
