// A real game process plays an automatic match through a real server against a hostile peer that
// speaks the protocol directly: its teleports, off-map moves, blocks no shop sells, claimed hit
// points and a flood of frames are refused, the game plays its match to the end and its log stays short.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Constants.h"
#include "core/Coord.h"
#include "core/Things.h"
#include "core/net/MatchMessages.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "online/RelayFrames.h"
#include "server/net/ProtocolClient.h"
#include "support/GameProcess.h"
#include "support/ServerProcess.h"
#include "support/ScratchPath.h"

namespace {

using namespace std::chrono_literals;

class HostilePeerMatchTest : public ::testing::Test {
protected:
    testsupport::ScratchFolder scratch{"hostile-peer"};
    std::string folder = scratch.Path();
};

std::vector<std::uint8_t> Frame(int op, const RTPayload& payload) {
    return RelayFrames::ToServer(op, payload, {}).value_or(std::vector<std::uint8_t>{});
}

std::vector<std::uint8_t> MoveFrame(Coord cell) {
    const auto out = MatchMessages::Encode(MoveMessage{cell});
    return out ? Frame(out->OpCode, out->Payload) : std::vector<std::uint8_t>{};
}

// A block of a kind placed by peer `me` as its purchase `bought`, with the hit points it claims.
std::vector<std::uint8_t> PlaceFrame(int me, Coord cell, Things kind, float hitPoints, int bought = 1) {
    return Frame(3, RTData().SetInt(1, cell.x).SetInt(2, cell.y).SetInt(3, int(kind)).SetFloat(4, hitPoints)
                        .SetInt(5, 0).SetInt(6, me).SetInt(7, bought));
}

// The game's run ends by comparing accounts with the other side (op 15): this peer ends when the
// game does and echoes the game's final account, so that the game reports its match.
void AnswerTheEnd(server::ProtocolClient& relay) {
    auto& frames = relay.Frames();
    for (; !frames.empty(); frames.pop_front()) {
        const std::optional<RTPacket> packet = RelayFrames::FromServer(frames.front().Bytes);
        if (!packet || packet->OpCode != Constants::Opcode_MatchCheck) continue;
        const auto message = MatchMessages::Decode(packet->OpCode, packet->Payload, false);
        if (!message) continue;
        const auto& check = std::get<MatchCheckMessage>(*message);
        if (check.When == MatchCheckMessage::Stage::RoundOver) continue;
        const auto out = MatchMessages::Encode(check);
        if (out) relay.SendRaw(protocol::Channel::Reliable, Frame(out->OpCode, out->Payload));
    }
}

TEST_F(HostilePeerMatchTest, ForgedMovesBlocksAndAFrameFloodAreRefusedAndTheMatchGoesOn) {
    testsupport::ServerProcess server(folder + "/server.db");
    ASSERT_GT(server.Port(), 0);
    const std::string script = folder + "/idle.json";
    ASSERT_TRUE(engine::Files::WriteAllText(script, "[]"));
    testsupport::GameProcess game(folder + "/game",
                                  {"--headless", "--online", "automatch", "--server", "127.0.0.1:" + std::to_string(server.Port()),
                                   "--frames", "1500", "--pace", "4", "--script", script, "--report"},
                                  true);

    server::ProtocolClient hostile;
    ASSERT_TRUE(hostile.Connect("127.0.0.1", server.Port()));
    ASSERT_TRUE(hostile.Request("deviceLogin", {{"displayName", "Mallory"}}));
    ASSERT_TRUE(hostile.Request("matchmaking", {{"matchShortCode", "autoMatch1v1"}}));
    const auto found = hostile.WaitNotification("matchFound", 40000ms);
    ASSERT_TRUE(found) << "the game never asked for a match";
    server::ProtocolClient relay;
    ASSERT_TRUE(relay.Connect("127.0.0.1", server.Port()));
    const auto joined = relay.Request("relayJoin", {{"matchId", (*found)["matchId"]}, {"accessToken", (*found)["accessToken"]}});
    ASSERT_TRUE(joined && joined->contains("ok")) << (joined ? joined->dump() : "no answer");
    const int me = (*joined)["ok"]["peerId"];

    // Claimed cells in this peer's own frame, where its player starts on the left: far from it
    // (beside the other base, the middle), and off the map.
    const std::vector<Coord> claims = {{8, 5}, {216, -200}, {-3, 4}, {13, 5}, {14, 4}, {8, 0}};
    const Coord claimedBarrier{3, 5};
    std::atomic<bool> playing = true;
    std::thread attacker([&] {
        // The login connection is kept serviced too, so the server keeps it.
        for (int i = 0; i < 30; ++i) {
            relay.Pump(25ms);  // the count-in
            hostile.Pump(25ms);
        }
        for (Coord cell : claims) {
            relay.SendRaw(protocol::Channel::Reliable, MoveFrame(cell));
            for (Things kind : {Things::BorderWall, Things::UltraWall, Things::WeakWall})
                relay.SendRaw(protocol::Channel::Reliable, PlaceFrame(me, cell, kind, 1e9f));
        }
        // A barrier it may place, in front of its player's start, claiming a billion hit points.
        relay.SendRaw(protocol::Channel::Reliable, PlaceFrame(me, claimedBarrier, Things::WeakWall, 1e9f, 2));
        const std::vector<std::uint8_t> teleport = MoveFrame({216, -200});
        for (int i = 0; i < 20000 && playing; ++i) {
            relay.SendRaw(protocol::Channel::UnreliableSequenced, teleport, false);
            if (i % 500 == 0) relay.Pump(1ms);
        }
        while (playing) {
            relay.Pump(25ms);
            hostile.Pump(25ms);
            AnswerTheEnd(relay);
        }
    });
    int code = 0;
    const std::string output = game.Finish(code, 90);
    playing = false;
    attacker.join();

    std::optional<engine::Json> report;
    std::istringstream lines(output);
    std::size_t lineCount = 0;
    for (std::string line; std::getline(lines, line); ++lineCount)
        if (!line.empty() && line.front() == '{') report = engine::ParseJson(line, "report");
    ASSERT_EQ(code, 0) << output;
    ASSERT_TRUE(report && report->contains("players")) << output;
    EXPECT_NE(output.find("Refused real-time message op 1 from peer " + std::to_string(me)), std::string::npos) << output;
    EXPECT_NE(output.find("more not logged"), std::string::npos) << "refusals are counted, not all logged";
    EXPECT_LT(lineCount, 400u) << "the game's log stays short under the flood";

    // The map's own blocks carry negative purchase numbers; none of the hostile peer's refused
    // purchases stands, and its barrier holds no more than a barrier's hit points.
    bool sawBarrier = false;
    for (const auto& block : (*report)["blocks"]) {
        if (block["id"].is_null() || block["id"]["player"] != me) continue;
        EXPECT_NE(block["id"]["bought"], 1) << block.dump();
        if (block["id"]["bought"] != 2) continue;
        sawBarrier = true;
        EXPECT_EQ(block["kind"], "WeakWall");
        EXPECT_GT(block["hitPoints"].get<float>(), 0);
        EXPECT_LE(block["hitPoints"].get<float>(), Constants::HP_WeakWall) << block.dump();
    }
    EXPECT_TRUE(sawBarrier) << "the barrier it may place stands";
    bool sawHostile = false;
    for (const auto& player : (*report)["players"]) {
        const Coord cell{player["cell"]["x"].get<int>(), player["cell"]["y"].get<int>()};
        if (player["number"] != me) {
            EXPECT_FALSE(player["dead"].get<bool>()) << "the game's own player is untouched";
            continue;
        }
        sawHostile = true;
        for (Coord claim : claims)
            EXPECT_FALSE(cell == claim || cell == claim.GetMirrorX(Constants::XMirrorPos, true)) << "the hostile player went to " << cell.ToString();
    }
    EXPECT_TRUE(sawHostile);
}

}  // namespace
