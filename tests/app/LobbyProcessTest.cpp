// Custom matches through the lobby, end to end: a real backend server on a free loopback port and
// one game process per member, each driving its screens as a person does, with the pointer on the
// browser's entries, the map list, the chat and the avatars. The host hosts, the others find the
// lobby in the browser and join; the host seats them by dragging, picks a map and chats; all ready,
// the match plays on every device to one winner, everyone is back in the lobby with the same
// scores; the host kicks one player, moves the other to another seat, leaves, and the rest are told.

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/net/RTData.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "match/PlayerMatchData.h"
#include "online/RelayFrames.h"
#include "server/net/ProtocolClient.h"
#include "support/GameProcess.h"
#include "support/ServerProcess.h"
#include "support/ScratchPath.h"

namespace {

using engine::Json;
using testsupport::GameProcess;
using testsupport::ServerProcess;
using namespace std::chrono_literals;

constexpr const char* Pace = "4";

class LobbyProcessTest : public ::testing::Test {
protected:

    std::vector<std::string> Flags(const std::string& mode, int port, int frames, const Json& steps,
                                   const std::string& name, int members = 1) {
        const std::string script = folder + "/" + name + ".json";
        EXPECT_TRUE(engine::Files::WriteAllText(script, engine::DumpJson(steps)));
        std::vector<std::string> flags = {"--headless", "--online", mode, "--lobby", "--server",
                                          "127.0.0.1:" + std::to_string(port), "--frames", std::to_string(frames),
                                          "--pace", Pace, "--script", script, "--report"};
        if (members > 1) flags.insert(flags.end(), {"--members", std::to_string(members)});
        return flags;
    }
    GameProcess& Start(const std::string& name, std::vector<std::string> flags) {
        games.push_back(std::make_unique<GameProcess>(folder + "/" + name, std::move(flags), true));
        return *games.back();
    }

    // The lobby as the process printed it; an empty object when it printed none.
    static Json Report(GameProcess& game, int limitSeconds = 240) {
        int code = 0;
        const std::string text = game.Finish(code, limitSeconds);
        EXPECT_EQ(code, 0) << text.substr(text.size() > 4000 ? text.size() - 4000 : 0);
        std::size_t at = text.find("{\"lobby\"");
        if (at == std::string::npos) return Json::object();
        const std::size_t end = text.find('\n', at);
        return engine::ParseJson(text.substr(at, end - at), "lobby report").value_or(Json::object())["lobby"];
    }

    // Waits until the process has logged this line (bounded).
    static bool Logged(GameProcess& game, const std::string& line, int limitSeconds = 90) {
        if (game.WaitForOutput(line, limitSeconds)) return true;
        ADD_FAILURE() << "never logged " << line << ":\n" << game.Printed();
        return false;
    }

    // A host's lobby screen on a server of its own: where its controls and its preview's seats,
    // spectators' places and kick box are on the window.
    Json Layout() {
        ServerProcess probe(folder + "/probe.db");
        EXPECT_GT(probe.Port(), 0);
        GameProcess host(folder + "/probe", Flags("host", probe.Port(), 30, Json::array(), "probe"), true);
        return Report(host, 90);
    }

    testsupport::ScratchFolder scratch{"lobby"};
    std::string folder = scratch.Path();
    std::vector<std::unique_ptr<GameProcess>> games;
};

using Pixel = std::array<int, 2>;

Pixel ControlAt(const Json& layout, const std::string& key, const std::string& value) {
    for (const Json& control : layout["controls"])
        if (control[key] == value) return control["at"];
    ADD_FAILURE() << "no control " << value;
    return {0, 0};
}
// The seat of that team at that place among its seats: its cell and its pixel.
Json Seat(const Json& layout, int team, int place) {
    int seen = 0;
    for (const Json& seat : layout["preview"]["seats"])
        if (seat["team"] == team && seen++ == place) return seat;
    ADD_FAILURE() << "no seat " << place << " of team " << team;
    return {{"cell", {0, 0}}, {"at", {0, 0}}};
}
Pixel SeatAt(const Json& layout, int team, int place) { return Seat(layout, team, place)["at"]; }
// A seat as the members' report gives it.
Json SeatCell(const Json& layout, int team, int place) {
    const Json cell = Seat(layout, team, place)["cell"];
    return {{"x", cell[0]}, {"y", cell[1]}};
}
Pixel SpectatorSpot(const Json& layout, int place) { return layout["preview"]["spectatorSpots"][place]; }

void Click(Json& steps, int frame, Pixel at) {
    steps.push_back({{"frame", frame}, {"mouse", at}});
    steps.push_back({{"frame", frame + 1}, {"button", "Left"}, {"do", "Click"}});
}
// As a person drags: onto the avatar, pressed, moved in steps, released.
void Drag(Json& steps, int frame, Pixel from, Pixel to) {
    steps.push_back({{"frame", frame}, {"mouse", from}});
    steps.push_back({{"frame", frame + 1}, {"button", "Left"}, {"do", "Press"}});
    for (int i = 1; i <= 4; ++i)
        steps.push_back({{"frame", frame + 1 + i},
                         {"mouse", {from[0] + (to[0] - from[0]) * i / 4, from[1] + (to[1] - from[1]) * i / 4}}});
    steps.push_back({{"frame", frame + 7}, {"button", "Left"}, {"do", "Release"}});
}
void Chat(Json& steps, int frame, const Json& layout, const std::string& line) {
    Click(steps, frame, ControlAt(layout, "name", "ChatInput"));
    steps.push_back({{"frame", frame + 3}, {"text", line}});
    steps.push_back({{"frame", frame + 5}, {"key", "Return"}, {"do", "Tap"}});
}

// The base raid of player 1 played by the member numbered raider; its other player's steps by
// the member numbered walker.
Json Raid(int raider, int walker) {
    const std::optional<Json> raid = engine::ParseJson(
        engine::Files::ReadAllText(std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/base-raid.json").value_or(""),
        "base raid");
    Json steps = Json::array();
    for (Json step : raid.value_or(Json::array())) {
        step["player"] = step["player"] == 1 ? raider : walker;
        steps.push_back(step);
    }
    return steps;
}
void Append(Json& steps, const Json& more) {
    for (const Json& step : more) steps.push_back(step);
}

const Json* MemberOf(const Json& members, int number) {
    for (const Json& m : members)
        if (m["number"] == number) return &m;
    return nullptr;
}

TEST_F(LobbyProcessTest, AHostTwoPlayersAndASpectatorPlayARoundAndComeBackToTheLobby) {
    const Json layout = Layout();
    ASSERT_TRUE(layout["preview"].is_object()) << layout.dump();
    ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    const int port = server.Port();

    // Joined one after the other: Ann is member 2, Bo member 3, the spectator member 4.
    Json join = Json::array();
    Click(join, 5, {640, 170});  // the first match the browser lists
    Json player = join;
    Click(player, 60, ControlAt(layout, "name", "ReadyButton"));
    Json ann = player, bo = player;
    Append(ann, Raid(3, 2));
    Append(bo, Raid(3, 2));

    // The host: another map and back, a chat line, the seats (Bo takes the host's seat, the
    // spectator tries a seat and goes back, the host watches), ready; after the round the kick
    // and the leave.
    Json host = Json::array();
    Click(host, 10, ControlAt(layout, "label", "Wall Arena"));
    Click(host, 40, ControlAt(layout, "label", "Arena"));
    Chat(host, 60, layout, "good luck");
    Drag(host, 90, SpectatorSpot(layout, 0), SeatAt(layout, 2, 1));
    Drag(host, 110, SeatAt(layout, 2, 1), layout["preview"]["spectators"]);
    Drag(host, 130, SeatAt(layout, 1, 1), SeatAt(layout, 1, 0));
    Drag(host, 150, SeatAt(layout, 1, 1), layout["preview"]["spectators"]);
    Click(host, 180, ControlAt(layout, "name", "ReadyButton"));
    // Back from the round: Bo onto the kick box, Ann to another seat of her team.
    Drag(host, 400, SeatAt(layout, 1, 0), layout["preview"]["kickBox"]);
    Drag(host, 430, SeatAt(layout, 2, 0), SeatAt(layout, 2, 2));
    host.push_back({{"frame", 700}, {"key", "Escape"}, {"do", "Tap"}});

    GameProcess& hosting = Start("host", Flags("host", port, 800, host, "host", 4));
    GameProcess& first = Start("ann", Flags("join", port, 4000, ann, "ann"));
    ASSERT_TRUE(Logged(first, "MATCH FOUND"));
    GameProcess& second = Start("bo", Flags("join", port, 4000, bo, "bo"));
    ASSERT_TRUE(Logged(second, "MATCH FOUND"));
    GameProcess& watcher = Start("watcher", Flags("spectate", port, 4000, join, "watcher"));

    const Json h = Report(hosting), a = Report(first), b = Report(second), s = Report(watcher);
    const std::vector<const Json*> all = {&h, &a, &b, &s};

    // One round, decided alike everywhere: Bo's raid won it for team 1.
    for (const Json* r : all) {
        ASSERT_EQ((*r)["rounds"].size(), 1u) << r->dump();
        EXPECT_EQ((*r)["rounds"][0]["winner"], h["rounds"][0]["winner"]);
    }
    const Json& back = h["rounds"][0]["members"];
    ASSERT_EQ(back.size(), 4u);
    for (const Json* r : {&a, &b, &s}) EXPECT_EQ((*r)["rounds"][0]["members"], back) << "the same lobby on every device";
    ASSERT_TRUE(MemberOf(back, 3) && MemberOf(back, 2) && MemberOf(back, 1) && MemberOf(back, 4));
    EXPECT_EQ((*MemberOf(back, 3))["team"], 1);
    EXPECT_EQ((*MemberOf(back, 3))["score"], 1);
    EXPECT_TRUE((*MemberOf(back, 3))["winner"]);
    EXPECT_EQ((*MemberOf(back, 2))["team"], 2);
    EXPECT_EQ((*MemberOf(back, 2))["score"], 0);
    EXPECT_TRUE((*MemberOf(back, 1))["spectator"]);
    EXPECT_TRUE((*MemberOf(back, 4))["spectator"]);

    // The host's chat line reached every member in the host's colour.
    for (const Json* r : all) {
        const Json& chat = (*r)["rounds"][0]["chat"];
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
    const Json& last = h["lastLobby"];
    EXPECT_EQ(MemberOf(last, 3), nullptr) << last.dump();
    ASSERT_TRUE(MemberOf(last, 2)) << last.dump();
    EXPECT_EQ((*MemberOf(last, 2))["seat"], SeatCell(layout, 2, 2));
    for (const Json* r : {&a, &s}) EXPECT_EQ((*r)["lastLobby"], last);

    // The host's leaving told the others, who are back in the menus.
    for (const Json* r : {&a, &s}) {
        EXPECT_EQ((*r)["menu"], "MainMenu");
        EXPECT_FALSE((*r)["inLobby"]);
        EXPECT_NE((*r)["leftWith"].get<std::string>().find("has left."), std::string::npos) << r->dump();
    }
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
    Json join = Json::array();
    Click(join, 5, {640, 170});
    GameProcess& hosting = Start("host", Flags("host", server.Port(), 2400, Json::array(), "host", 3));
    GameProcess& member = Start("member", Flags("join", server.Port(), 1200, join, "member", 3));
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
