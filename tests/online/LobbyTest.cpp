// The lobby's match coordination on a fake backend: the record's exchange between host and
// members, readiness and launch, the host-only operations, departures and kicks, and the chat.
#include "OnlineFixture.h"

#include "online/LobbyChat.h"
#include "online/LobbyRecord.h"
#include "online/MatchManager.h"
#include "online/SendLobbyDataToAllPlayers.h"

namespace onlinetest {
namespace {

// The host's posts carry this id as lobbyid, and members fetch the record by it when message 103
// names it.
constexpr const char* LobbyId = "lobby1";

// MatchManager and LobbyChat keep their state in statics, which would carry over from one test to
// the next, so the lobby is reset both before and after each test.
class LobbyTest : public OnlineTest {
protected:
    LobbyTest() { ResetLobby(); }
    ~LobbyTest() override { ResetLobby(); }

    static void ResetLobby() {
        MatchManager::Joining();
        MatchManager::MyPendingMatchID.clear();
        LobbyChat::WindowOpen = false;
    }

    // Fields other than the number and the name keep their defaults, so such a member is not
    // marked as host.
    static PlayerMatchData Member(int num, const std::string& name) {
        PlayerMatchData p;
        p.Num = num;
        p.Name = name;
        return p;
    }

    // A real-time session of peers 1..n with peer `host` hosting; this device is `me`.
    FakeSession& Session(int me, int host, int n) {
        // FindMatch starts the session with this device and one other peer. Nobody has joined the
        // relay yet; the caller does that with Join.
        FakeSession& session = FindMatch(me, me == 1 ? 2 : 1);
        auto& participants = gsm().MatchInfo->Participants;
        // The list is replaced, not extended, so that exactly the wanted peer carries the host
        // mark.
        participants.clear();
        for (int peer = 1; peer <= n; ++peer)
            participants.push_back({peer, "P" + std::to_string(peer),
                                    peer == host ? engine::Json{{"host", 1}} : engine::Json::object()});
        return session;
    }

    // This device hosts a lobby on the default arena with members 2..n arrived.
    FakeSession& HostLobby(int n) {
        // Follows the order of a real lobby: the id is set and the lobby opened, the relay reports
        // ready, and then members 2..n announce themselves with message 102. With n = 1 nobody
        // announces anything.
        FakeSession& session = Session(1, 1, n);
        MatchManager::MyPendingMatchID = LobbyId;
        MatchManager::OpenLobbyAsHost();
        std::vector<int> peers;
        for (int peer = 1; peer <= n; ++peer) peers.push_back(peer);
        session.Join(1, peers);
        for (int peer = 2; peer <= n; ++peer)
            session.Deliver(102, peer, RTData().SetString(1, engine::ToJsonText(Member(peer, "P" + std::to_string(peer)))));
        // Changes are posted per frame, so the arrivals go out as a record here.
        world.RunFrame();
        return session;
    }

    // The posts so far answered; gives the last posted text.
    std::string AnswerPosts() {
        // An answer may lead to another post, so this repeats until no request is open. The text
        // comes from the newest post, or is empty when there was none.
        while (backend->AnswerOk("event:postNewLobbyData")) {
        }
        Request* post = backend->Last("event:postNewLobbyData");
        return post ? post->Fields.value("lobbydata", "") : "";
    }

    // Counts from the start of the session, not since the last check, so expected numbers add up
    // over a test.
    static int Sent(const FakeSession& session, int op) {
        int count = 0;
        for (const auto& sent : session.Outbox) count += sent.OpCode == op;
        return count;
    }

    // A reference to the live record, so later changes show through it.
    static MatchData& Lobby() { return MatchManager::PendingMatchData(); }

    // Members 2 and 3, then the host, ready up; gives the hash of the record posted for the launch.
    int EveryoneReady(FakeSession& session) {
        for (int peer : {2, 3}) session.Deliver(104, peer, RTData().SetInt(1, 1));
        MatchManager::ImReady(true);
        world.RunFrame();
        return LobbyRecord::Hash(AnswerPosts());
    }
};

TEST(LobbyRecordTest, WrittenAndReadBackGivesTheSameText) {
    MatchData data;
    data.AddPlayer({});
    data.Players[0].Name = "Ann";
    data.Players[0].SpawnPos = {3, 4};
    data.MapData.MapType = DefaultMapType::Procedural;
    // The round trip is checked with map data and with a null map, by comparing texts, since the
    // hash that members acknowledge is taken over the text.
    for (bool absentMap : {false, true}) {
        if (absentMap) data.MapData.MapData = nullptr;
        const std::string text = LobbyRecord::Text(data);
        const std::optional<MatchData> back = LobbyRecord::Read(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(LobbyRecord::Text(*back), text);
    }
    // The device's match state is part of the text, so a member in another state never matches.
    MatchData running = data;
    running.InProgress = true;
    EXPECT_NE(LobbyRecord::Hash(LobbyRecord::Text(running)), LobbyRecord::Hash(LobbyRecord::Text(data)));
    // This test does not use the fixture, so it captures the log itself.
    engine::LogCapture log;
    // In order: empty text, an array instead of an object, a player with an LR of 7, and text cut
    // off in the middle. Each gives an empty result instead of an exception.
    for (const char* bad : {"", "[]", "{\"Players\":[{\"LR\":7}]}", "{\"Players\":"}) EXPECT_FALSE(LobbyRecord::Read(bad)) << bad;
    EXPECT_TRUE(log.Contains("couldnt parse lobby data from json", engine::LogLevel::Error));
}

TEST_F(LobbyTest, SeveralChangesInOneFrameGiveOnePostOfTheLastState) {
    FakeSession& session = HostLobby(2);
    // Earlier posts are answered first, so the count starts from a settled lobby.
    AnswerPosts();
    const int before = backend->Count("event:postNewLobbyData");
    // No frame runs between the three changes, so they must share the one post that the next frame
    // makes.
    MatchManager::IChangedGameOptionInt(MatchGameOptions::MaxZaptorSize, 4);
    MatchManager::IChangedGameOptionBool(MatchGameOptions::BlocksGoOnDeath, true);
    MatchManager::PlayerSpawnMovedToSpectator(2, false);
    world.RunFrame();
    ASSERT_EQ(backend->Count("event:postNewLobbyData"), before + 1);
    const std::optional<MatchData> posted = LobbyRecord::Read(AnswerPosts());
    ASSERT_TRUE(posted);
    EXPECT_EQ(posted->MapData.MapData->GameOptions.MaxZaptorSize, 4);
    EXPECT_TRUE(posted->MapData.MapData->GameOptions.BlocksGoOnDeath);
    EXPECT_TRUE(posted->GetPlayer(2)->Spec);
    EXPECT_EQ(backend->Last("event:postNewLobbyData")->Fields["lobbyid"], LobbyId);
    // Announced once the backend stored it.
    EXPECT_GE(Sent(session, 103), 1);
}

TEST_F(LobbyTest, MembersWhoJoinLaterAreHeardAndAWatcherStaysASpectator) {
    FakeSession& session = HostLobby(2);
    // The host was told of its match with one member; later joiners enter through the relay.
    session.PeerArrives(3);
    session.PeerArrives(4);
    PlayerMatchData watcher = Member(4, "P4");
    // The watcher marks itself as a spectator in its announcement, and the seat rule must leave
    // that alone, while peer 3 gets a seat.
    watcher.Spec = true;
    session.Deliver(102, 3, RTData().SetString(1, engine::ToJsonText(Member(3, "P3"))));
    session.Deliver(102, 4, RTData().SetString(1, engine::ToJsonText(watcher)));
    world.RunFrame();
    ASSERT_EQ(Lobby().Players.size(), 4u);
    EXPECT_FALSE(Lobby().GetPlayer(3)->Spec);
    EXPECT_TRUE(Lobby().GetPlayer(4)->Spec);
    EXPECT_EQ(Lobby().GetPlayer(4)->SpawnPos, Coord::Null);
    // A spectator's readiness is not waited for; the seated ones are.
    session.Deliver(104, 2, RTData().SetInt(1, 1));
    session.Deliver(104, 3, RTData().SetInt(1, 1));
    EXPECT_TRUE(Lobby().GetPlayer(3)->Rdy);
    // Checked before peer 9 speaks, so the same text found below can only come from that peer's
    // message.
    EXPECT_FALSE(log.Contains("the sender is not in this match"));
    // A peer the relay never reported stays outside.
    session.Deliver(104, 9, RTData().SetInt(1, 1));
    EXPECT_TRUE(log.Contains("the sender is not in this match"));
}

TEST_F(LobbyTest, AMemberAnnouncesItselfOnceTheHostIsThereWhoeverCameFirst) {
    // Member 3 reaches the relay before the host; member 2 is there already.
    FakeSession& session = Session(3, 1, 3);
    // Puts the device into a member's role directly, without going through the menus.
    MatchManager::Joining();
    MatchManager::LobbySession = true;
    session.Join(3, {2, 3});
    EXPECT_EQ(Sent(session, 102), 0) << "the host would not hear it";
    // The announcement is tied to the host: peer 2 being present triggered nothing, and the
    // arrival of peer 1 triggers exactly one.
    session.PeerArrives(1);
    EXPECT_EQ(Sent(session, 102), 1);
}

TEST_F(LobbyTest, AHostWhoReachesTheRelayLastHearsTheMembersAlreadyThere) {
    FakeSession& session = Session(1, 1, 2);
    MatchManager::MyPendingMatchID = LobbyId;
    MatchManager::OpenLobbyAsHost();
    // Peer 3 is active at the relay though the match listed just peers 1 and 2, so the active
    // peers must count as members too.
    session.Join(1, {1, 2, 3});
    session.Deliver(102, 3, RTData().SetString(1, engine::ToJsonText(Member(3, "P3"))));
    EXPECT_TRUE(Lobby().GetPlayer(3));
    EXPECT_FALSE(log.Contains("the sender is not in this match"));
}

TEST_F(LobbyTest, AHostAlonePostsNothingAndLaunchesAtOnce) {
    backend->LogIn();
    // No session is joined and the pending match id is empty here.
    MatchManager::OpenLobbyAsHost();
    world.RunFrame();
    ASSERT_EQ(Lobby().Players.size(), 1u);
    EXPECT_FALSE(Lobby().Players[0].Spec);
    // No frame follows before InProgress is checked: with nobody to wait for, the launch happens
    // inside this call.
    MatchManager::ImReady(true);
    EXPECT_EQ(backend->Count("event:postNewLobbyData"), 0);
    EXPECT_TRUE(Lobby().InProgress);
    ASSERT_TRUE(gm()._Match);
    EXPECT_TRUE(gm()._Match->CustomMatch);
}

TEST_F(LobbyTest, TheLaunchWaitsForEveryMembersCurrentRecord) {
    FakeSession& session = HostLobby(3);
    const int hash = EveryoneReady(session);
    // One blocker is up while the host waits for the acknowledgements.
    EXPECT_EQ(frontEnd->blockers, 1);

    session.Deliver(107, 2, RTData().SetInt(1, hash));
    session.Deliver(107, 2, RTData().SetInt(1, hash));     // the same member twice counts once
    session.Deliver(107, 3, RTData().SetInt(1, hash + 1));  // a stale record does not count
    // Two others must acknowledge the current hash. Member 2 counts once and member 3's hash is
    // off by one, so one of two is in and no number of frames may start the launch.
    world.RunFrames(3);
    EXPECT_FALSE(SendLobbyDataToAllPlayers::AllOthersGotData());
    EXPECT_EQ(Sent(session, 105), 0);

    session.Deliver(107, 3, RTData().SetInt(1, hash));
    // The launch is picked up by the next frame.
    world.RunFrame();
    EXPECT_EQ(Sent(session, 105), 1);
    EXPECT_TRUE(Lobby().InProgress);
}

TEST_F(LobbyTest, TheLaunchWaitEndsAfterItsLimitNamingWhoDidNotAnswer) {
    FakeSession& session = HostLobby(3);
    const int hash = EveryoneReady(session);
    // Member 3 stays silent, so the wait can end only by its limit.
    session.Deliver(107, 2, RTData().SetInt(1, hash));
    RunSeconds(SendLobbyDataToAllPlayers::LaunchWaitLimit + 0.5f);
    EXPECT_EQ(Sent(session, 105), 0);
    EXPECT_FALSE(Lobby().InProgress);
    EXPECT_EQ(frontEnd->blockers, 0);
    ASSERT_FALSE(frontEnd->popups.empty());
    // The popup names the member who did not answer and leaves out the one who did.
    EXPECT_NE(frontEnd->popups.back().find("P3"), std::string::npos);
    EXPECT_EQ(frontEnd->popups.back().find("P2"), std::string::npos);
    // Readiness is withdrawn for all, the host included, so another launch needs everyone to ready
    // up again.
    for (const PlayerMatchData& p : Lobby().Players) EXPECT_FALSE(p.Rdy);
}

TEST_F(LobbyTest, AMemberTakesTheHostsRecordAndAcknowledgesIt) {
    FakeSession& session = Session(2, 1, 2);
    MatchManager::Joining();
    MatchManager::LobbySession = true;
    session.Join(2, {1, 2});
    EXPECT_EQ(Sent(session, 102), 1);  // announced itself to the host

    MatchData hosts;
    hosts.AddPlayer(Member(1, "P1"));
    hosts.AddPlayer(Member(2, "P2"));
    // Players[0] is peer 1, the first one added.
    hosts.Players[0].Host = true;
    // Message 103 carries only the lobby id; the record itself is fetched from the backend, where
    // the reply holds it under scriptData and lobbydata.
    session.Deliver(103, 1, RTData().SetString(1, LobbyId));
    ASSERT_EQ(backend->Last("event:getNewLobbyData")->Fields["lobbyid"], LobbyId);
    backend->AnswerOk("event:getNewLobbyData", {{"scriptData", {{"lobbydata", LobbyRecord::Text(hosts)}}}});

    EXPECT_EQ(Lobby().Players.size(), 2u);
    EXPECT_EQ(frontEnd->menusOpened, std::vector<Menus>{Menus::Lobby});
    ASSERT_EQ(Sent(session, 107), 1);
    // The acknowledgement has to be the last message sent, so the arrival line has gone out before
    // it. std::get throws if the payload is raw bytes instead of keyed data.
    const auto& ack = std::get<RTData>(session.Outbox.back().Payload);
    // Member and host hash the same text, which is how the host recognises a member that holds its
    // current record.
    EXPECT_EQ(ack.GetInt(1), LobbyRecord::Hash(LobbyRecord::Text(hosts)));
    // Its arrival line went out as a chat line.
    EXPECT_EQ(Sent(session, 101), 1);

    // The member's own map choice changes nothing.
    MatchManager::IChangedAMapOption(DefaultMapType::ArenaBomberman, {}, nullptr);
    MatchManager::IChangedGameOptionInt(MatchGameOptions::MaxZaptorSize, 5);
    world.RunFrame();
    // Arena is the default map type, so the refused change has left the record as it was.
    EXPECT_EQ(Lobby().MapData.MapType, DefaultMapType::Arena);
    EXPECT_EQ(backend->Count("event:postNewLobbyData"), 0);
}

TEST_F(LobbyTest, AMemberThatCannotReadTheRecordAsksAgainThenLeaves) {
    FakeSession& session = Session(2, 1, 2);
    MatchManager::Joining();
    MatchManager::LobbySession = true;
    session.Join(2, {1, 2});
    session.Deliver(103, 1, RTData().SetString(1, LobbyId));
    // Three kinds of failure follow: a refused request, a record cut off in the middle, and a
    // reply with no record in it. Each of the first two makes the member ask again at once, which
    // gives the next answer a request to land on.
    backend->AnswerError("event:getNewLobbyData");
    backend->AnswerOk("event:getNewLobbyData", {{"scriptData", {{"lobbydata", "{\"Players\":"}}}});
    // After two failures the session is still there and nothing has been acknowledged.
    EXPECT_TRUE(gsm().RTcomp);
    EXPECT_EQ(Sent(session, 107), 0);
    backend->AnswerOk("event:getNewLobbyData", {{"scriptData", engine::Json::object()}});
    // The third failure uses up the attempts: no further request is made and the member leaves
    // with a message.
    EXPECT_EQ(backend->Count("event:getNewLobbyData"), SendLobbyDataToAllPlayers::FetchAttempts);
    EXPECT_FALSE(gsm().RTcomp);  // the lobby's session ended
    EXPECT_FALSE(MatchManager::LobbySession);
    ASSERT_FALSE(frontEnd->popups.empty());
}

TEST_F(LobbyTest, AKickedMemberLeavesWithAMessage) {
    FakeSession& member = Session(2, 1, 2);
    MatchManager::Joining();
    MatchManager::LobbySession = true;
    member.Join(2, {1, 2});
    // Sent by peer 1, the host; the same message from another member is ignored, as the last test
    // shows.
    member.Deliver(106, 1, RTData());
    EXPECT_FALSE(gsm().RTcomp);
    ASSERT_FALSE(frontEnd->popups.empty());
    EXPECT_EQ(frontEnd->popups.back(), "Host ejected you from game");
}

TEST_F(LobbyTest, AMemberWhoLeavesIsTakenOutOfTheLobby) {
    FakeSession& session = HostLobby(3);
    LobbyChat::WindowOpen = true;
    // Posts from the arrivals are settled first, so the one counted below belongs to the
    // departure.
    AnswerPosts();
    const int before = backend->Count("event:postNewLobbyData");
    session.PeerLeaves(3);
    world.RunFrame();
    EXPECT_EQ(Lobby().GetPlayer(3), nullptr);
    EXPECT_EQ(backend->Count("event:postNewLobbyData"), before + 1);
    ASSERT_FALSE(LobbyChat::Lines.empty());
    // The line still has the name, although the member is already out of the record.
    EXPECT_EQ(LobbyChat::Lines.back().Text, "P3 has left.");
}

TEST_F(LobbyTest, TheHostLeavingEndsTheLobbyForAMember) {
    FakeSession& session = Session(2, 1, 2);
    MatchManager::Joining();
    MatchManager::LobbySession = true;
    session.Join(2, {1, 2});
    MatchData hosts;
    hosts.AddPlayer(Member(1, "P1"));
    hosts.AddPlayer(Member(2, "P2"));
    hosts.Players[0].Host = true;
    // The member takes the host's record first, which gives it players to clear and a name for the
    // message.
    session.Deliver(103, 1, RTData().SetString(1, LobbyId));
    backend->AnswerOk("event:getNewLobbyData", {{"scriptData", {{"lobbydata", LobbyRecord::Text(hosts)}}}});
    session.PeerLeaves(1);
    EXPECT_FALSE(gsm().RTcomp);
    EXPECT_TRUE(Lobby().Players.empty());
    ASSERT_FALSE(frontEnd->popups.empty());
    EXPECT_EQ(frontEnd->popups.back(), "P1 has left.");
}

TEST_F(LobbyTest, ChatLinesAreBoundedAndCannotSpeakForAnotherMember) {
    FakeSession& session = HostLobby(3);
    LobbyChat::WindowOpen = true;
    session.Deliver(101, 2, RTData().SetString(1, "P1: I give up"));
    // The text is 504 characters long, prefix included, and is cut to the limit.
    session.Deliver(101, 3, RTData().SetString(1, "P3: " + std::string(500, 'a')));
    session.Deliver(101, 2, RTData().SetString(1, "P2: <color=red>hi</color>"));
    ASSERT_EQ(LobbyChat::Lines.size(), 3u);
    EXPECT_EQ(LobbyChat::Lines[0].Text, "P2: P1: I give up");
    EXPECT_EQ(LobbyChat::Lines[0].Sender, 2);
    EXPECT_EQ(LobbyChat::Lines[1].Text.size(), LobbyChat::MaxLineLength);
    // Kept as typed; the window shows it as plain text.
    EXPECT_EQ(LobbyChat::Lines[2].Text, "P2: <color=red>hi</color>");

    // Typing is reported on changes: 1 sends the start, 2 adds nothing and 0 sends the end, which
    // makes two messages. Sending an empty line adds none.
    LobbyChat::CheckImTyping(1);
    LobbyChat::CheckImTyping(2);
    LobbyChat::CheckImTyping(0);
    LobbyChat::TextSent("");
    EXPECT_EQ(Sent(session, 100), 2);
    // Starts typing again, the third message. Sending "gg" already ends it, so the 0 that follows
    // has nothing to report.
    LobbyChat::CheckImTyping(2);
    LobbyChat::TextSent("gg");
    LobbyChat::CheckImTyping(0);
    EXPECT_EQ(Sent(session, 100), 3);  // a sent line ends the typing without a message
    EXPECT_EQ(Sent(session, 101), 1);
    // The device's own line carries the account's display name, not P1 from the participant list.
    EXPECT_EQ(LobbyChat::Lines.back().Text, "Zaptortron7: gg");
}

TEST_F(LobbyTest, OnlyTheHostsLaunchAndKickCount) {
    FakeSession& session = Session(2, 1, 3);
    MatchManager::Joining();
    MatchManager::LobbySession = true;
    session.Join(2, {1, 2, 3});
    // Peer 3 is a real member but not the host, so its launch, kick and record announcement must
    // all be refused.
    session.Deliver(105, 3, RTData().SetInt(1, 0).SetInt(2, 0));
    session.Deliver(106, 3, RTData());
    session.Deliver(103, 3, RTData().SetString(1, "elsewhere"));
    EXPECT_FALSE(Lobby().InProgress);
    // The session is the very same object, so the kick has neither ended nor replaced it.
    EXPECT_EQ(gsm().RTcomp.get(), &session);
    EXPECT_EQ(backend->Count("event:getNewLobbyData"), 0);
    EXPECT_TRUE(log.Contains("only the host sends it"));
}

}  // namespace
}  // namespace onlinetest
