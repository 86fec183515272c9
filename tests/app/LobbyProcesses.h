#pragma once
// Lobby matches played by real game processes through a real backend server on a free loopback
// port, each driving its screens as a person does: the pointer on the browser's entries, the map
// list, the chat and the avatars. The fixture starts the processes and reads their reports; the
// free functions write the device events a person would make.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Constants.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "maps/MapData.h"
#include "maps/MapFilePath.h"
#include "support/GameProcess.h"
#include "support/ScratchPath.h"
#include "support/ServerProcess.h"

namespace lobbytest {

using engine::Json;
using testsupport::GameProcess;
using testsupport::ServerProcess;

using Pixel = std::array<int, 2>;

// One device of a lobby run: how it enters (host, join or spectate), the device events and player
// steps of its script, how many frames of the lobby's clock it runs and how many times faster than
// real time (devices that mostly wait run at real time and spare the machine).
struct Device {
    std::string name;
    std::string mode;
    Json script = Json::array();
    int frames = 0;
    int pace = 4;
};

class LobbyProcessTest : public ::testing::Test {
protected:

    std::vector<std::string> Flags(const Device& device, int port, int members) {
        const std::string script = folder + "/" + device.name + ".json";
        EXPECT_TRUE(engine::Files::WriteAllText(script, engine::DumpJson(device.script)));
        std::vector<std::string> flags = {"--headless", "--online", device.mode, "--lobby", "--server",
                                          "127.0.0.1:" + std::to_string(port), "--frames", std::to_string(device.frames),
                                          "--pace", std::to_string(device.pace), "--script", script, "--report"};
        if (members > 1) flags.insert(flags.end(), {"--members", std::to_string(members)});
        return flags;
    }
    GameProcess& Start(const Device& device, int port, int members) {
        games.push_back(std::make_unique<GameProcess>(folder + "/" + device.name, Flags(device, port, members), true));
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

    // A host's lobby screen on a server of its own, after its script: where its controls and its
    // preview's seats, spectators' places and kick box are on the window.
    Json Layout(const Json& script = Json::array(), const std::string& name = "probe") {
        ServerProcess probe(folder + "/" + name + ".db");
        EXPECT_GT(probe.Port(), 0);
        GameProcess host(folder + "/" + name, Flags({name, "host", script, 30}, probe.Port(), 1), true);
        return Report(host, 90);
    }

    // The host, then the others joined one after the other in that order (so the n-th of them is
    // member n + 1), each once the one before found the lobby; every device waits on its lobby
    // clock until all are in. Their reports, in the same order.
    std::vector<Json> PlayLobby(const std::vector<Device>& devices) {
        ServerProcess server(folder + "/server.db");
        EXPECT_GT(server.Port(), 0);
        const int members = static_cast<int>(devices.size());
        std::vector<GameProcess*> started;
        for (const Device& device : devices) {
            started.push_back(&Start(device, server.Port(), members));
            if (device.mode != "host" && !Logged(*started.back(), "MATCH FOUND")) break;
        }
        std::vector<Json> reports;
        for (GameProcess* game : started) reports.push_back(Report(*game));
        reports.resize(devices.size(), Json::object());
        return reports;
    }

    // Makes a map the custom tab of that device lists.
    void AddCustomMap(const std::string& device, const MapData& map) {
        const std::string maps = folder + "/" + device + "/data/" + Constants::MapsDirectoryName;
        std::filesystem::create_directories(maps);
        EXPECT_TRUE(engine::Files::WriteAllText(maps + "/" + map.Name + MapFilePath::newmapfiletype, map.SerialiseTojson()));
    }

    testsupport::ScratchFolder scratch{"lobby"};
    std::string folder = scratch.Path();
    std::vector<std::unique_ptr<GameProcess>> games;
};

inline Pixel ControlAt(const Json& layout, const std::string& key, const std::string& value) {
    for (const Json& control : layout["controls"])
        if (control[key] == value) return control["at"];
    ADD_FAILURE() << "no control " << value;
    return {0, 0};
}
// The seat of that team at that place among its seats: its cell and its pixel.
inline Json Seat(const Json& layout, int team, int place) {
    int seen = 0;
    for (const Json& seat : layout["preview"]["seats"])
        if (seat["team"] == team && seen++ == place) return seat;
    ADD_FAILURE() << "no seat " << place << " of team " << team;
    return {{"cell", {0, 0}}, {"at", {0, 0}}};
}
inline Pixel SeatAt(const Json& layout, int team, int place) { return Seat(layout, team, place)["at"]; }
// A seat as the members' report gives it.
inline Json SeatCell(const Json& layout, int team, int place) {
    const Json cell = Seat(layout, team, place)["cell"];
    return {{"x", cell[0]}, {"y", cell[1]}};
}
inline Pixel SpectatorSpot(const Json& layout, int place) { return layout["preview"]["spectatorSpots"][place]; }

inline void Click(Json& steps, int frame, Pixel at) {
    steps.push_back({{"frame", frame}, {"mouse", at}});
    steps.push_back({{"frame", frame + 1}, {"button", "Left"}, {"do", "Click"}});
}
// As a person drags: onto the avatar, pressed, moved in steps, released.
inline void Drag(Json& steps, int frame, Pixel from, Pixel to) {
    steps.push_back({{"frame", frame}, {"mouse", from}});
    steps.push_back({{"frame", frame + 1}, {"button", "Left"}, {"do", "Press"}});
    for (int i = 1; i <= 4; ++i)
        steps.push_back({{"frame", frame + 1 + i},
                         {"mouse", {from[0] + (to[0] - from[0]) * i / 4, from[1] + (to[1] - from[1]) * i / 4}}});
    steps.push_back({{"frame", frame + 7}, {"button", "Left"}, {"do", "Release"}});
}
inline void Chat(Json& steps, int frame, const Json& layout, const std::string& line) {
    Click(steps, frame, ControlAt(layout, "name", "ChatInput"));
    steps.push_back({{"frame", frame + 3}, {"text", line}});
    steps.push_back({{"frame", frame + 5}, {"key", "Return"}, {"do", "Tap"}});
}
// Adds steps to a script, keeping it in frame order as a script must be.
inline void Merge(Json& steps, const Json& more) {
    for (const Json& step : more) steps.push_back(step);
    std::stable_sort(steps.begin(), steps.end(), [](const Json& a, const Json& b) { return a["frame"] < b["frame"]; });
}
// A joiner's press on the first match the browser lists.
inline Json JoinTheFirstListed() {
    Json steps = Json::array();
    Click(steps, 5, {640, 170});
    return steps;
}

// The base raid of player 1 played by the member numbered raider; its other player's steps by
// the member numbered walker.
inline Json Raid(int raider, int walker) {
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

inline const Json* MemberOf(const Json& members, int number) {
    for (const Json& m : members)
        if (m["number"] == number) return &m;
    return nullptr;
}

// Each device saw that many rounds, each with the same winner, and came back from each to the same
// lobby: the members as the first device saw them back from the last, or none when a count differs.
inline Json RoundsAlike(const std::vector<Json>& reports, std::size_t rounds) {
    const Json& first = reports.front();
    for (const Json& r : reports) {
        if (!r.contains("rounds") || r["rounds"].size() != rounds) {
            ADD_FAILURE() << "not " << rounds << " rounds: " << r.dump();
            return Json::array();
        }
        for (std::size_t i = 0; i < rounds; ++i) {
            EXPECT_EQ(r["rounds"][i]["winner"], first["rounds"][i]["winner"]) << "round " << i + 1;
            EXPECT_EQ(r["rounds"][i]["members"], first["rounds"][i]["members"]) << "the same lobby on every device";
        }
    }
    return first["rounds"][rounds - 1]["members"];
}

// The host's leaving ended this device's lobby with a message, and it is back in the menus.
inline void ExpectToldTheHostLeft(const Json& report) {
    EXPECT_EQ(report["menu"], "MainMenu") << report.dump();
    EXPECT_FALSE(report["inLobby"]);
    EXPECT_TRUE(report["leftWith"].is_string() && report["leftWith"].get<std::string>().ends_with("has left."))
        << report.dump();
}

}  // namespace lobbytest
