// Two game processes play online through a real backend server on a free loopback port: both
// log in by device, meet by automatic matchmaking or through a hosted custom match, play a
// scripted match, and must report the same arena, each mirrored to its own side.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "online/OwnerOnlyFile.h"
#include "server/net/ProtocolClient.h"
#include "support/GameProcess.h"
#include "support/NetworkLab.h"
#include "support/PostgresServer.h"
#include "support/ServerProcess.h"
#include "support/ScratchPath.h"

namespace {

using testsupport::GameProcess;
using testsupport::ServerProcess;

// kind, owner, cell in the frame of the device whose player numbers are on the left.
using BlockKey = std::tuple<std::string, int, int, int>;

class OnlineMatchTest : public ::testing::Test {
protected:

    std::vector<std::string> Flags(const std::string& mode, int port, int frames, const std::string& script,
                                   const std::string& host = "127.0.0.1") {
        return {"--headless", "--online", mode, "--server", host + ":" + std::to_string(port), "--frames",
                std::to_string(frames), "--pace", "4", "--script", script, "--report"};
    }

    static engine::Json Report(GameProcess& game) {
        int code = 0;
        const std::string text = game.Finish(code, 90);
        EXPECT_EQ(code, 0) << text;
        return engine::ParseJson(text, "report").value_or(engine::Json::object());
    }

    // Each device sees itself on the left: the other's cells are mirrored about x = 8.
    static std::set<BlockKey> Blocks(const engine::Json& report) {
        const bool mirror = report["online"]["peerId"] != 1;
        std::set<BlockKey> blocks;
        for (const auto& b : report["blocks"]) {
            const int x = b["cell"]["x"];
            blocks.insert({b["kind"], b["owner"], mirror ? 16 - x : x, b["cell"]["y"]});
        }
        return blocks;
    }
    static std::set<std::tuple<int, int, int, bool>> Players(const engine::Json& report) {
        const bool mirror = report["online"]["peerId"] != 1;
        std::set<std::tuple<int, int, int, bool>> players;
        for (const auto& p : report["players"]) {
            const int x = p["cell"]["x"];
            players.insert({p["number"], mirror ? 16 - x : x, p["cell"]["y"], p["dead"]});
        }
        return players;
    }
    static void ExpectSameMatch(const engine::Json& a, const engine::Json& b) {
        EXPECT_EQ(a["matchType"], "Online");
        EXPECT_EQ(a["online"]["matchId"], b["online"]["matchId"]);
        EXPECT_NE(a["online"]["peerId"], b["online"]["peerId"]);
        EXPECT_EQ(Blocks(a), Blocks(b));
        EXPECT_EQ(Players(a), Players(b));
        EXPECT_EQ(a["winner"]["winPlayer"], b["winner"]["winPlayer"]);
        EXPECT_EQ(a["winner"]["roundOver"], b["winner"]["roundOver"]);
    }

    testsupport::ScratchFolder scratch{"online-match"};
    std::string folder = scratch.Path();
};

TEST_F(OnlineMatchTest, TwoDevicesPairedByAutomatchSeeTheSameRaidAndTheSameWinner) {
    ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    // Whichever device is peer 1 raids the other's base; peer 2 steps about.
    const std::string raid = std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/base-raid.json";
    GameProcess a(folder + "/a", Flags("automatch", server.Port(), 2800, raid));
    GameProcess b(folder + "/b", Flags("automatch", server.Port(), 2800, raid));
    const engine::Json ra = Report(a), rb = Report(b);
    ExpectSameMatch(ra, rb);
    EXPECT_EQ(ra["winner"]["winPlayer"], 1) << "the raid won on both devices";
    EXPECT_TRUE(ra["winner"]["roundOver"]);
    const std::set<BlockKey> blocks = Blocks(ra);
    EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), [](const BlockKey& k) { return std::get<0>(k) == "Zaptor"; }));
}

// Two accounts with display names of their own play the raid from two game processes: each device's
// end screen shows each player under that player's own name.
TEST_F(OnlineMatchTest, TwoAccountsSeeEachPlayerUnderItsOwnNameOnTheEndScreen) {
    ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    // Each account is made by a device login of its own; its game then logs in with that device.
    const std::map<std::string, std::string> nameOf = {{"a", "Annie"}, {"b", "Bertram"}};
    for (const auto& [device, name] : nameOf) {
        server::ProtocolClient client;
        ASSERT_TRUE(client.Connect("127.0.0.1", server.Port()));
        const auto login = client.Request("deviceLogin", {{"displayName", name}});
        ASSERT_TRUE(login && login->contains("ok")) << (login ? login->dump() : "no answer");
        engine::Files::CreateDirectory(folder + "/" + device + "/data");
        ASSERT_TRUE(OwnerOnlyFile::Write(folder + "/" + device + "/data/device", (*login)["ok"]["deviceToken"].get<std::string>()));
    }
    const std::string raid = std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/base-raid.json";
    GameProcess a(folder + "/a", Flags("automatch", server.Port(), 3600, raid));
    GameProcess b(folder + "/b", Flags("automatch", server.Port(), 3600, raid));
    const std::map<std::string, engine::Json> reports = {{"a", Report(a)}, {"b", Report(b)}};
    ExpectSameMatch(reports.at("a"), reports.at("b"));
    std::map<int, std::string> nameOfPeer;
    for (const auto& [device, report] : reports) nameOfPeer[report["online"]["peerId"].get<int>()] = nameOf.at(device);

    for (const auto& [device, report] : reports) {
        SCOPED_TRACE(device);
        const engine::Json& screen = report["endScreen"];
        ASSERT_TRUE(screen.is_object()) << "the raid's end screen shows: " << report["winner"].dump();
        for (const char* side : {"winner", "loser"}) {
            ASSERT_TRUE(screen[side].is_object()) << side;
            EXPECT_EQ(screen[side]["name"], nameOfPeer.at(screen[side]["player"].get<int>())) << side;
        }
        EXPECT_EQ(screen["winner"]["player"], 1) << "the raid's winner";
    }
}

// The base raid's opening of player 1, done by both players in front of their own bases.
std::string BothBuildScript(const std::string& folder) {
    const std::optional<engine::Json> raid = engine::ParseJson(
        engine::Files::ReadAllText(std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/base-raid.json").value_or(""),
        "base raid");
    if (!raid) return "";
    engine::Json both = engine::Json::array();
    for (const auto& step : *raid) {
        if (step["player"] != 1 || step["frame"] > 375) continue;
        both.push_back(step);
        engine::Json mine = step;
        mine["player"] = 2;
        both.push_back(mine);
    }
    const std::string script = folder + "/both.json";
    return engine::Files::WriteAllText(script, engine::DumpJson(both)) ? script : "";
}

TEST_F(OnlineMatchTest, ACustomMatchIsHostedListedJoinedAndPlayedOnBothSides) {
    ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    // Both players build the raid's reactor and turret in front of their own base.
    const std::string script = BothBuildScript(folder);
    ASSERT_FALSE(script.empty());

    GameProcess host(folder + "/host", Flags("host", server.Port(), 495, script));
    GameProcess joiner(folder + "/join", Flags("join", server.Port(), 495, script));
    const engine::Json rh = Report(host), rj = Report(joiner);
    ExpectSameMatch(rh, rj);
    EXPECT_EQ(rh["online"]["peerId"], 1) << "the host is peer 1";
    const std::set<BlockKey> blocks = Blocks(rh);
    for (int owner : {1, 2})
        EXPECT_TRUE(blocks.count({"Pgen", owner, owner == 1 ? 6 : 10, 5})) << "reactor of player " << owner;
}

// Two fronts and two relays on one PostgreSQL server: each game logs in through its own front.
class ClusterMatchTest : public OnlineMatchTest {
protected:
    void SetUp() override {
        if (testsupport::PostgresServer::BinariesFolder().empty())
            GTEST_SKIP() << testsupport::PostgresServer::MissingReason();
        postgres_ = std::make_unique<testsupport::PostgresServer>();
        ASSERT_TRUE(postgres_->Ready()) << "the test's PostgreSQL server did not start";
        ASSERT_TRUE(postgres_->CreateDatabase("beamfield"));
        const std::string database = postgres_->ConnectionString("beamfield");
        for (auto& front : fronts_) front = std::make_unique<ServerProcess>(database, std::vector<std::string>{"--role", "front"});
        for (auto& relay : relays_) relay = std::make_unique<ServerProcess>(database, std::vector<std::string>{"--role", "relay"});
        for (auto* process : {fronts_[0].get(), fronts_[1].get(), relays_[0].get(), relays_[1].get()})
            ASSERT_GT(process->Port(), 0);
    }

    std::unique_ptr<testsupport::PostgresServer> postgres_;
    std::unique_ptr<ServerProcess> fronts_[2];
    std::unique_ptr<ServerProcess> relays_[2];
};

TEST_F(ClusterMatchTest, GamesLoggedInThroughDifferentFrontsPlayTheRaidAndAHostedMatchToTheSameEnd) {
    const std::string raid = std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/base-raid.json";
    {
        GameProcess a(folder + "/a", Flags("automatch", fronts_[0]->Port(), 2800, raid));
        GameProcess b(folder + "/b", Flags("automatch", fronts_[1]->Port(), 2800, raid));
        const engine::Json ra = Report(a), rb = Report(b);
        ExpectSameMatch(ra, rb);
        EXPECT_EQ(ra["winner"]["winPlayer"], 1) << "the raid won on both devices";
    }
    const std::string script = BothBuildScript(folder);
    ASSERT_FALSE(script.empty());
    GameProcess host(folder + "/host", Flags("host", fronts_[0]->Port(), 495, script));
    GameProcess joiner(folder + "/join", Flags("join", fronts_[1]->Port(), 495, script));
    const engine::Json rh = Report(host), rj = Report(joiner);
    ExpectSameMatch(rh, rj);
    EXPECT_EQ(rh["online"]["peerId"], 1) << "the host is peer 1";
}

// The automatch over the links players really have: the server and each game on hosts of their
// own, the games' links losing packets or slow.
struct Link {
    const char* Name;
    int LossPercent;
    int DelayMs;
    int JitterMs;
    // On this link the games may find that they cannot play.
    bool MayBeTooPoor;
};

// The report line among what a game printed, when it printed one.
std::optional<engine::Json> ReportIn(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line.front() != '{') continue;
        if (auto report = engine::ParseJson(line, "report"); report && report->contains("winner")) return report;
    }
    return std::nullopt;
}

// The winners of the win/lose screens a game showed, as it logged them.
std::set<int> ScreenWinners(const std::string& output) {
    static const std::string said = "The win/lose screen shows player ";
    std::set<int> winners;
    for (std::size_t at = output.find(said); at != std::string::npos; at = output.find(said, at + 1))
        winners.insert(std::atoi(output.c_str() + at + said.size()));
    return winners;
}

class LinkTest : public OnlineMatchTest, public ::testing::WithParamInterface<Link> {
protected:
    void SetUp() override {
        if (std::string missing = testsupport::NetworkLab::MissingReason(); !missing.empty()) GTEST_SKIP() << missing;
        lab_ = std::make_unique<testsupport::NetworkLab>(std::vector<std::string>{"server", "game1", "game2"});
        ASSERT_TRUE(lab_->Ready()) << "the test hosts could not be made";
    }
    std::unique_ptr<testsupport::NetworkLab> lab_;
};

TEST_P(LinkTest, TheRaidEndsTheSameOnBothSidesOrBothSayTheLinkFailed) {
    const Link link = GetParam();
    for (const char* game : {"game1", "game2"}) {
        if (link.LossPercent) {
            ASSERT_TRUE(lab_->Lose(game, link.LossPercent));
        }
        if (link.DelayMs) {
            ASSERT_TRUE(lab_->Delay(game, link.DelayMs, link.JitterMs));
        }
    }
    const std::string serverHost = lab_->Address("server");
    ServerProcess server(folder + "/server.db", {"--bind", serverHost}, lab_->Launcher("server"));
    ASSERT_GT(server.Port(), 0);
    const std::string raid = std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/base-raid.json";
    // The raid wins by frame 2600 on a perfect link; a slow one delays the turret's shots.
    const int frames = 3600;
    GameProcess a(folder + "/a", Flags("automatch", server.Port(), frames, raid, serverHost), true, lab_->Launcher("game1"));
    GameProcess b(folder + "/b", Flags("automatch", server.Port(), frames, raid, serverHost), true, lab_->Launcher("game2"));
    int codeA = 0, codeB = 0;
    const std::string outA = a.Finish(codeA, 90), outB = b.Finish(codeB, 90);
    const auto reportA = ReportIn(outA), reportB = ReportIn(outB);
    // A screen waits until both sides hold the round's result, so no two screens differ.
    std::set<int> shown = ScreenWinners(outA);
    shown.merge(ScreenWinners(outB));
    EXPECT_LE(shown.size(), 1u) << "the two games showed different winners:\n" << outA << "\n----\n" << outB;
    if (!link.MayBeTooPoor || (reportA && reportB)) {
        ASSERT_TRUE(reportA && reportB) << outA << "\n----\n" << outB;
        EXPECT_EQ(codeA, 0);
        EXPECT_EQ(codeB, 0);
        ExpectSameMatch(*reportA, *reportB);
        EXPECT_EQ((*reportA)["winner"]["winPlayer"], 1) << "the raid won on both devices";
        for (int winner : shown) EXPECT_EQ(winner, 1) << "a screen shows the raid's winner";
        return;
    }
    // Too poor to play: neither claims a result, both say why and stop.
    EXPECT_FALSE(reportA || reportB) << "one side finished a match the other never played:\n" << outA << "\n----\n" << outB;
    for (const auto* out : {&outA, &outB}) EXPECT_NE(out->find("failed"), std::string::npos) << *out;
    EXPECT_NE(codeA, 0);
    EXPECT_NE(codeB, 0);
}

INSTANTIATE_TEST_SUITE_P(Links, LinkTest,
                         ::testing::Values(Link{"Loss5", 5, 0, 0, false}, Link{"Loss20", 20, 0, 0, true},
                                           Link{"Delay80Jitter20", 0, 80, 20, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
