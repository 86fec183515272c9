// One exchange of the lobby record among eight members through the server on loopback, as the
// game makes it: the host posts the record ("postNewLobbyData"), announces it to every member by
// a relay frame (op 103), each member fetches it ("getNewLobbyData") and acknowledges it by a
// frame to the host (op 107); the exchange is over when the host holds every acknowledgement.
// Each member runs on its own thread, as each runs on its own device; exchanges are 10 ms apart.
#include <benchmark/benchmark.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "InProcessServer.h"
#include "protocol/RelayFrame.h"
#include "server/net/ProtocolClient.h"

namespace {

using server::Json;
using server::ProtocolClient;
using namespace std::chrono_literals;

constexpr int Members = 8;
constexpr std::uint16_t Announce = 103, Acknowledge = 107;
constexpr const char* LobbyId = "benchlobby0123456789";

// A record of eight members on a generated map, about the size the game posts.
std::string LobbyRecordText() {
    Json players = Json::array();
    for (int i = 1; i <= Members; ++i)
        players.push_back({{"Host", i == 1}, {"Num", i}, {"Team", 1 + i % 2}, {"Name", "Member" + std::to_string(i)},
                           {"Col", i}, {"Bod", 0}, {"Skil", 0}, {"SpawnPos", {{"x", i}, {"y", 2}}}, {"Spec", false},
                           {"Rdy", true}, {"LR", i % 2}, {"MyBase", i}, {"Scr", 0}, {"gjID", ""}, {"winner", false}});
    Json cells = Json::array();
    for (int i = 0; i < 300; ++i) cells.push_back({{"x", i % 17}, {"y", i / 17}, {"t", i % 5}});
    return Json{{"InProgress", false}, {"HostNum", 1}, {"MapData", {{"MapType", 9}, {"Cells", cells}}}, {"Players", players}}
        .dump();
}

std::vector<std::uint8_t> Frame(std::uint16_t op, const std::string& payload, std::vector<std::uint8_t> targets) {
    return protocol::EncodeClientFrame(
               {op, protocol::PayloadKind::Raw, std::move(targets), std::vector<std::uint8_t>(payload.begin(), payload.end())})
        .value_or(std::vector<std::uint8_t>{});
}

struct Member {
    ProtocolClient control, relay;
    int peer = 0;
};

// Logs every member in, the first hosting a lobby the others join, and joins each to the relay.
bool OpenLobby(int port, std::vector<std::unique_ptr<Member>>& lobby) {
    for (int i = 0; i < Members; ++i) {
        auto member = std::make_unique<Member>();
        if (!member->control.Connect("127.0.0.1", port) || !member->relay.Connect("127.0.0.1", port)) return false;
        member->control.Request("deviceLogin", {{"displayName", "Member" + std::to_string(i + 1)}});
        lobby.push_back(std::move(member));
    }
    lobby[0]->control.Request("matchmaking", {{"matchShortCode", "customonevone24"},
                                              {"matchData", {{"host", "Member1"}, {"lobby", 1}, {"pendingmatchid", LobbyId}}},
                                              {"participantData", {{"host", 1}}}});
    auto listed = lobby[1]->control.Request("findPendingMatches", {{"matchShortCode", "customonevone24"}});
    if (!listed || (*listed)["ok"]["pendingMatches"].empty()) return false;
    const Json pendingId = (*listed)["ok"]["pendingMatches"][0]["id"];
    for (int i = 1; i < Members; ++i)
        lobby[i]->control.Request("joinPendingMatch", {{"matchShortCode", "customonevone24"}, {"pendingMatchId", pendingId}});
    for (auto& member : lobby) {
        auto found = member->control.WaitNotification("matchFound");
        if (!found) return false;
        auto joined = member->relay.Request("relayJoin", {{"matchId", (*found)["matchId"]}, {"accessToken", (*found)["accessToken"]}});
        if (!joined || !joined->contains("ok")) return false;
        member->peer = (*joined)["ok"]["peerId"];
    }
    return true;
}

// A member fetches every record announced to it and acknowledges it to the host.
void Answer(Member& member, std::atomic<bool>& stop) {
    while (!stop) {
        auto frame = member.relay.WaitFrame(20ms);
        if (!frame || frame->Bytes.size() < 4 || (frame->Bytes[0] | frame->Bytes[1] << 8) != Announce) continue;
        auto fetched = member.control.Request("event", {{"eventKey", "getNewLobbyData"}, {"attributes", {{"lobbyid", LobbyId}}}});
        if (!fetched || !fetched->contains("ok")) continue;
        const std::string text = (*fetched)["ok"]["scriptData"]["lobbydata"];
        member.relay.SendRaw(protocol::Channel::Reliable, Frame(Acknowledge, std::to_string(std::hash<std::string>{}(text)), {1}));
    }
}

void BM_LobbyRecordExchangeAmongEightMembers(benchmark::State& state) {
    serverbench::InProcessServer server;
    std::vector<std::unique_ptr<Member>> lobby;
    if (!OpenLobby(server.Port(), lobby)) return state.SkipWithError("the lobby could not be opened");
    std::atomic<bool> stop = false;
    std::vector<std::thread> answering;
    for (int i = 1; i < Members; ++i) answering.emplace_back(Answer, std::ref(*lobby[i]), std::ref(stop));

    Member& host = *lobby[0];
    const std::string record = LobbyRecordText();
    for (auto _ : state) {
        // The relay takes at most 120 frames a second from one connection (the game posts far
        // less often): the pause between exchanges keeps the host's announcements within it.
        state.PauseTiming();
        std::this_thread::sleep_for(10ms);
        state.ResumeTiming();
        auto posted = host.control.Request(
            "event", {{"eventKey", "postNewLobbyData"}, {"attributes", {{"lobbyid", LobbyId}, {"lobbydata", record}}}});
        if (!posted || !posted->contains("ok")) {
            state.SkipWithError("the post was refused");
            break;
        }
        host.relay.SendRaw(protocol::Channel::Reliable, Frame(Announce, LobbyId, {}));
        int acknowledged = 0;
        while (acknowledged < Members - 1) {
            auto frame = host.relay.WaitFrame(2000ms);
            if (!frame) break;
            acknowledged += frame->Bytes.size() >= 2 && (frame->Bytes[0] | frame->Bytes[1] << 8) == Acknowledge;
        }
        if (acknowledged < Members - 1) {
            state.SkipWithError("an acknowledgement never came");
            break;
        }
    }
    stop = true;
    for (std::thread& t : answering) t.join();
}
BENCHMARK(BM_LobbyRecordExchangeAmongEightMembers)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
