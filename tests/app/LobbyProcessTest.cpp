// Custom matches through the lobby, end to end, with one game process per member on a real server
// (LobbyProcesses.h): the host hosts, the others find the lobby in the browser and join; the host
// seats them by dragging, picks a map and a match option and chats; all ready, the match plays on
// every device to one winner, everyone is back in the lobby with the same scores; the host kicks one
// player, moves the other to another seat, leaves, and the rest are told. Members whose game
// closes, in the lobby or in its match, and a hostile member's device speaking the protocol
// directly.

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "LobbyProcesses.h"
#include "core/net/RTData.h"
#include "match/PlayerMatchData.h"
#include "online/RelayFrames.h"
#include "server/net/ProtocolClient.h"

namespace lobbytest {
namespace {

using namespace std::chrono_literals;

TEST_F(LobbyProcessTest, AHostTwoPlayersAndASpectatorPlayARoundAndComeBackToTheLobby) {
    const Json layout = Layout();
    ASSERT_TRUE(layout["preview"].is_object()) << layout.dump();

    // Joined one after the other: Ann is member 2, Bo member 3, the spectator member 4.
    Json player = JoinTheFirstListed();
    Click(player, 60, ControlAt(layout, "name", "ReadyButton"));
    Merge(player, Raid(3, 2));

    // The host: another map and back, an option, a chat line, the seats (Bo takes the host's seat, the
    // spectator tries a seat and goes back, the host watches), ready; after the round the kick,
    // a seat change and the leave.
    Json host = Json::array();
    Click(host, 10, ControlAt(layout, "label", "Wall Arena"));
    Click(host, 40, ControlAt(layout, "label", "Arena"));
    Click(host, 50, ControlAt(layout, "name", "Blocks go on death"));
    Chat(host, 60, layout, "good luck");
    Drag(host, 90, SpectatorSpot(layout, 0), SeatAt(layout, 2, 1));
    Drag(host, 110, SeatAt(layout, 2, 1), layout["preview"]["spectators"]);
    Drag(host, 130, SeatAt(layout, 1, 1), SeatAt(layout, 1, 0));
    Drag(host, 150, SeatAt(layout, 1, 1), layout["preview"]["spectators"]);
    Click(host, 180, ControlAt(layout, "name", "ReadyButton"));
    // Back from the round (the launch has time to spare on a loaded machine): Bo onto the kick
    // box, Ann to another seat of her team.
    Drag(host, 600, SeatAt(layout, 1, 0), layout["preview"]["kickBox"]);
    Drag(host, 630, SeatAt(layout, 2, 0), SeatAt(layout, 2, 2));
    host.push_back({{"frame", 900}, {"key", "Escape"}, {"do", "Tap"}});

    // The others run on past the host's leaving.
    const std::vector<Json> reports = PlayLobby({{"host", "host", host, 1000},
                                                 {"ann", "join", player, 2000},
                                                 {"bo", "join", player, 2000},
                                                 {"watcher", "spectate", JoinTheFirstListed(), 2000}});
    const Json &h = reports[0], &a = reports[1], &b = reports[2], &s = reports[3];

    // One round, decided alike everywhere: Bo's raid won it for team 1.
    const Json back = RoundsAlike(reports, 1);
    ASSERT_EQ(back.size(), 4u);
    ASSERT_TRUE(MemberOf(back, 3) && MemberOf(back, 2) && MemberOf(back, 1) && MemberOf(back, 4));
    EXPECT_EQ((*MemberOf(back, 3))["team"], 1);
    EXPECT_EQ((*MemberOf(back, 3))["score"], 1);
    EXPECT_TRUE((*MemberOf(back, 3))["winner"]);
    EXPECT_EQ((*MemberOf(back, 2))["team"], 2);
    EXPECT_EQ((*MemberOf(back, 2))["score"], 0);
    EXPECT_TRUE((*MemberOf(back, 1))["spectator"]);
    EXPECT_TRUE((*MemberOf(back, 4))["spectator"]);

    // The host's chat line reached every member in the host's colour.
    for (const Json& r : reports) {
        const Json& chat = r["rounds"][0]["chat"];
        ASSERT_FALSE(chat.empty());
        EXPECT_NE(chat.back()["text"].get<std::string>().find(": good luck"), std::string::npos);
        EXPECT_EQ(chat.back()["sender"], 1);
        EXPECT_EQ(chat.back()["colour"], h["rounds"][0]["chat"].back()["colour"]);
    }
    // The kick and the seat change after the round: Bo is back in the menus, told why; the others
    // saw Ann move and Bo go before the host left.
    EXPECT_EQ(b["menu"], "MainMenu");
    EXPECT_FALSE(b["inLobby"]);
    EXPECT_EQ(b["leftWith"], "Host ejected you from game");
    const Json& last = h["lastLobby"]["members"];
    EXPECT_EQ(MemberOf(last, 3), nullptr) << last.dump();
    ASSERT_TRUE(MemberOf(last, 2)) << last.dump();
    EXPECT_EQ((*MemberOf(last, 2))["seat"], SeatCell(layout, 2, 2));
    for (const Json* r : {&a, &s}) EXPECT_EQ((*r)["lastLobby"]["members"], last);
    // The option the host changed reached every member and held through the round.
    for (const Json& r : reports) EXPECT_EQ(r["lastLobby"]["options"]["BlocksGoOnDeath"], true) << r["lastLobby"].dump();

    // The host's leaving told the others, who are back in the menus.
    for (const Json* r : {&a, &s}) ExpectToldTheHostLeft(*r);
}

// A member whose game closes (killed, so it says nothing) is gone from the lobby of the host and
// of every other member once the server's link to it times out, with a line in the chat.
TEST_F(LobbyProcessTest, AMemberWhoseGameClosesLeavesTheLobbyForEveryone) {
    ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    // At real time, long enough for the link's time-out (at most 10 s) with room to spare; the
    // host runs on past Ann's report.
    GameProcess& hosting = Start({"host", "host", Json::array(), 1000, 1}, server.Port(), 3);
    GameProcess& ann = Start({"ann", "join", JoinTheFirstListed(), 900, 1}, server.Port(), 3);
    ASSERT_TRUE(Logged(ann, "MATCH FOUND"));
    GameProcess& bo = Start({"bo", "join", JoinTheFirstListed(), 900, 1}, server.Port(), 3);
    ASSERT_TRUE(Logged(bo, "Gotmatchdata")) << "Bo is in the lobby";
    bo.Kill();

    const Json a = Report(ann), h = Report(hosting);
    for (const Json* r : {&a, &h}) {
        EXPECT_TRUE((*r)["inLobby"]) << r->dump();
        EXPECT_EQ((*r)["leftWith"], "");
        ASSERT_TRUE((*r)["members"].is_array()) << r->dump();
        EXPECT_EQ(MemberOf((*r)["members"], 3), nullptr) << r->dump();
        bool toldBoLeft = false;
        for (const Json& line : (*r)["chat"])
            toldBoLeft = toldBoLeft || (line["sender"] == 3 && line["text"].get<std::string>().ends_with("has left."));
        EXPECT_TRUE(toldBoLeft) << (*r)["chat"].dump();
    }
    EXPECT_EQ(a["members"].size(), 2u) << "Ann and the host stay";
}

// A player whose game closes during a lobby match plays as a disconnect: its player dies, the
// other team wins, and the host is back in the lobby without it.
TEST_F(LobbyProcessTest, APlayerWhoseGameClosesInTheMatchLosesItAndLeavesTheLobby) {
    ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    const Json layout = Layout();
    Json host = Json::array(), ann = JoinTheFirstListed();
    Click(ann, 20, ControlAt(layout, "name", "ReadyButton"));
    Click(host, 40, ControlAt(layout, "name", "ReadyButton"));
    // At real time: the match waits for the link's time-out.
    GameProcess& hosting = Start({"host", "host", host, 480, 1}, server.Port(), 2);
    GameProcess& annDevice = Start({"ann", "join", ann, 480, 1}, server.Port(), 2);
    ASSERT_TRUE(Logged(annDevice, "The lobby's match begins"));
    annDevice.Kill();

    const Json h = Report(hosting);
    ASSERT_EQ(h["rounds"].size(), 1u) << h.dump();
    const Json& back = h["rounds"][0]["members"];
    ASSERT_EQ(back.size(), 1u) << back.dump();
    EXPECT_EQ(back[0]["number"], 1);
    EXPECT_EQ(back[0]["score"], 1);
    EXPECT_TRUE(back[0]["winner"]);
    EXPECT_TRUE(h["inLobby"]);
}

// A member's device speaking the protocol directly: it joins the lobby like a game, then sends the
// host's own messages, a lobby record under the host's id, a chat line far over the bound, lines
// with markup and a line in the host's name (the long line within a relay frame, far over the chat bound). The host and an honest member refuse or escape
// every one: nobody is kicked, nothing launches, the record stays the host's.
std::vector<std::uint8_t> LobbyFrame(int op, const RTData& payload, const std::vector<int>& targets = {}) {
    return RelayFrames::ToServer(op, payload, targets).value_or(std::vector<std::uint8_t>{});
}

TEST_F(LobbyProcessTest, AHostileMembersHostOnlyMessagesRecordPostAndChatChangeNothingForTheOthers) {
    ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    GameProcess& hosting = Start({"host", "host", Json::array(), 2400}, server.Port(), 3);
    GameProcess& member = Start({"member", "join", JoinTheFirstListed(), 1200}, server.Port(), 3);
    ASSERT_TRUE(Logged(member, "MATCH FOUND"));

    server::ProtocolClient mallory, relay;
    ASSERT_TRUE(mallory.Connect("127.0.0.1", server.Port()) && relay.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(mallory.Request("deviceLogin", {{"displayName", "Mallory"}}));
    ASSERT_TRUE(mallory.Request("matchmaking", {{"matchShortCode", "customonevone24"}}));
    const auto listed = mallory.Request("findPendingMatches", {{"matchShortCode", "customonevone24"}});
    ASSERT_TRUE(listed && !(*listed)["ok"]["pendingMatches"].empty());
    const Json pending = (*listed)["ok"]["pendingMatches"][0];
    ASSERT_TRUE(mallory.Request("joinPendingMatch", {{"matchShortCode", "customonevone24"}, {"pendingMatchId", pending["id"]}}));
    const auto found = mallory.WaitNotification("matchFound", 20000ms);
    ASSERT_TRUE(found);
    const auto joined = relay.Request("relayJoin", {{"matchId", (*found)["matchId"]}, {"accessToken", (*found)["accessToken"]}});
    ASSERT_TRUE(joined && joined->contains("ok"));
    const int me = (*joined)["ok"]["peerId"];

    // Arrives as a game does, once the host is on the relay, then plays host.
    bool hostThere = false;
    for (const Json& peer : (*joined)["ok"]["activePeers"]) hostThere = hostThere || peer == 1;
    for (int i = 0; i < 200 && !hostThere; ++i) {
        if (const auto connected = relay.WaitNotification("peerConnected", 100ms))
            hostThere = (*connected)["peerId"] == 1;
        mallory.Pump(10ms);
    }
    ASSERT_TRUE(hostThere) << "the host never reached the relay";
    PlayerMatchData mine;
    mine.Num = me;
    mine.Name = "Mallory";
    mine.Host = true;
    relay.SendRaw(protocol::Channel::Reliable, LobbyFrame(102, RTData().SetString(1, engine::ToJsonText(mine))));
    relay.Pump(500ms);
    relay.SendRaw(protocol::Channel::Reliable, LobbyFrame(103, RTData().SetString(1, "elsewhere")));
    relay.SendRaw(protocol::Channel::Reliable, LobbyFrame(106, RTData(), {2}));
    relay.SendRaw(protocol::Channel::Reliable, LobbyFrame(106, RTData()));
    relay.SendRaw(protocol::Channel::Reliable, LobbyFrame(105, RTData().SetInt(1, 0).SetInt(2, 0)));
    const std::string lobbyId = pending["matchData"]["pendingmatchid"];
    const auto post = mallory.Request("event", {{"eventKey", "postNewLobbyData"},
                                                 {"attributes", {{"lobbyid", lobbyId}, {"lobbydata", "{\"Players\":[]}"}}}});
    ASSERT_TRUE(post);
    EXPECT_EQ((*post)["error"]["code"], "forbidden");
    const std::string markup = "Mallory: <color=#ff0000><size=80>BIG</size></color> [b]x[/b]";
    for (const std::string& line : {"Mallory: " + std::string(3500, 'a'), markup, std::string("Host: I give up")})
        relay.SendRaw(protocol::Channel::Reliable, LobbyFrame(101, RTData().SetString(1, line)));
    // Mallory stays connected, as a member does, until the others have reported.
    std::atomic<bool> reported = false;
    std::thread keepAlive([&] {
        while (!reported) {
            relay.Pump(25ms);
            mallory.Pump(25ms);
        }
    });
    const Json m = Report(member), h = Report(hosting);
    reported = true;
    keepAlive.join();
    for (const Json* r : {&m, &h}) {
        EXPECT_TRUE((*r)["inLobby"]) << r->dump();
        EXPECT_EQ((*r)["menu"], "Lobby");
        EXPECT_FALSE((*r)["record"]["inProgress"]);
        EXPECT_EQ((*r)["playedHere"], false);
        const Json* hostRecord = MemberOf((*r)["members"], 1);
        ASSERT_TRUE(hostRecord);
        EXPECT_TRUE((*hostRecord)["host"]);
        const Json* forged = MemberOf((*r)["members"], me);
        ASSERT_TRUE(forged) << "Mallory arrived";
        EXPECT_FALSE((*forged)["host"]) << "an arrival is never the host";
        std::vector<std::string> malloryLines;
        for (const Json& line : (*r)["chat"]) {
            EXPECT_LE(line["text"].get<std::string>().size(), 200u);
            if (line["sender"] == me) malloryLines.push_back(line["text"]);
        }
        ASSERT_EQ(malloryLines.size(), 3u) << r->dump();
        EXPECT_EQ(malloryLines[1], markup) << "kept as typed; the window draws it as plain text";
        EXPECT_EQ(malloryLines[2], "Mallory: Host: I give up");
    }
    EXPECT_EQ(m["leftWith"], "");
}

}  // namespace
}  // namespace lobbytest
