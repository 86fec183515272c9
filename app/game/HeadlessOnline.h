#pragma once
// An online one-against-one match played headless, for checks of the whole path through the
// backend server:
//
//     beamfield --headless --online automatch|host|join [--server HOST:PORT] [--frames N]
//               [--script FILE] [--pace X] --report
//
// The game logs in by device, then finds its match: "automatch" searches under "autoMatch1v1",
// "host" hosts a custom match under "customonevone24", "join" joins the first one listed there.
// Once the match is ready it plays N frames of the arena (counted from the arena's first frame),
// the local player driven by the script's entries for this device's peer id, on the fixed clock
// paced to X times real time (1 by default) so that both devices keep step. Then it prints the
// arena report with an "online" key (this device's peer id and the match id) and keeps the
// session up for a few seconds, so that the other device reports before it sees this one leave.

#include <cstdint>
#include <string>

struct OnlineRun {
    std::string mode;    // automatch, host or join
    std::string server;  // HOST:PORT; empty: the stored setting, else localhost
    int frames = 600;
    std::string script;
    double pace = 1;
    std::uint64_t seed = 1;
    double waitSeconds = 30;  // for the login and for the match to be found and ready
    double lingerSeconds = 3;  // the session stays up after the report, for the other device
};

bool IsOnlineMode(const std::string& mode);
// Prints the report; false with the reason in error when no match could be played.
bool RunHeadlessOnline(const OnlineRun& run, std::string& error);
