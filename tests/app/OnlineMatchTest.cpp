// Two game processes play online through a real backend server on a free loopback port: both
// log in by device, meet by automatic matchmaking or through a hosted custom match, play a
// scripted match, and must report the same arena, each mirrored to its own side.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "support/GameProcess.h"
#include "support/ServerProcess.h"

namespace {

using testsupport::GameProcess;
using testsupport::ServerProcess;

// kind, owner, cell in the frame of the device whose player numbers are on the left.
using BlockKey = std::tuple<std::string, int, int, int>;

class OnlineMatchTest : public ::testing::Test {
protected:
    OnlineMatchTest() {
        folder = ::testing::TempDir() + "online-match-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        engine::Files::CreateDirectory(folder);
    }
    ~OnlineMatchTest() override {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::vector<std::string> Flags(const std::string& mode, int port, int frames, const std::string& script) {
        return {"--headless", "--online", mode, "--server", "127.0.0.1:" + std::to_string(port), "--frames",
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

    std::string folder;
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

TEST_F(OnlineMatchTest, ACustomMatchIsHostedListedJoinedAndPlayedOnBothSides) {
    ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    // Both players build the raid's reactor and turret in front of their own base.
    const std::optional<engine::Json> raid = engine::ParseJson(
        engine::Files::ReadAllText(std::string(BEAMFIELD_RESOURCES) + "/../docs/examples/base-raid.json").value_or(""),
        "base raid");
    ASSERT_TRUE(raid);
    engine::Json both = engine::Json::array();
    for (const auto& step : *raid) {
        if (step["player"] != 1 || step["frame"] > 375) continue;
        both.push_back(step);
        engine::Json mine = step;
        mine["player"] = 2;
        both.push_back(mine);
    }
    const std::string script = folder + "/both.json";
    ASSERT_TRUE(engine::Files::WriteAllText(script, engine::DumpJson(both)));

    GameProcess host(folder + "/host", Flags("host", server.Port(), 495, script));
    GameProcess joiner(folder + "/join", Flags("join", server.Port(), 495, script));
    const engine::Json rh = Report(host), rj = Report(joiner);
    ExpectSameMatch(rh, rj);
    EXPECT_EQ(rh["online"]["peerId"], 1) << "the host is peer 1";
    const std::set<BlockKey> blocks = Blocks(rh);
    for (int owner : {1, 2})
        EXPECT_TRUE(blocks.count({"Pgen", owner, owner == 1 ? 6 : 10, 5})) << "reactor of player " << owner;
}

}  // namespace
