#pragma once
// A custom match's lobby run headless through the backend server, driven as a person drives the
// lobby screens:
//
//     beamfield --headless --online host|join|spectate --lobby [--members N] [--server HOST:PORT]
//               [--frames N] [--script FILE] [--pace X] --report
//
// The game logs in by device; "host" hosts a lobby that the custom-match browser lists, "join"
// and "spectate" open the browser (refreshing it every 2 s while it lists nothing) (a spectator stays among the spectators until the host seats
// it). The script's device events (keys, text, pointer) then run on the lobby's own clock, which
// stands still while the device waits: a joiner until the browser lists a match and, once it
// pressed one, until the lobby opens; every device, once in the lobby, until the lobby holds N
// members (--members, 1 by default); and every device while a match of the lobby plays. The script's player steps drive this device's player in each round,
// counted from the round's first frame. After N frames of the lobby's clock the run prints the
// lobby's state (app/game/LobbyReport.h) as {"lobby": {...}}, with "rounds": each round's result and the
// members' scores back in the lobby; a run that cannot log in, or whose
// clock stood still too long, says why and exits with 1 (the report is printed all the same).

#include <cstdint>
#include <string>

struct LobbyRun {
    std::string mode;    // host, join or spectate
    std::string server;  // HOST:PORT; empty: the stored setting, else localhost
    int frames = 600;    // frames of the lobby's clock
    std::string script;
    double pace = 1;
    std::uint64_t seed = 1;
    int members = 1;
    double waitSeconds = 240;  // the whole run at most, in real time
};

bool IsLobbyMode(const std::string& mode);
bool RunHeadlessLobby(const LobbyRun& run, std::string& error);
