#pragma once
// The game's command line:
//     beamfield [--map NAME [--mirror]] [--script FILE] [--frames N] [--seed S]     the window
//     beamfield --headless [--frames N] [--seed S] [--screenshot PNG]               the demo scene
//     beamfield --headless --menu NAME [--frames N] [--screenshot PNG]              one menu
//     beamfield --headless --map NAME [--mirror] [--frames N] [--seed S] [--script FILE] [--screenshot PNG]
//     beamfield --headless --map NAME [--mirror] [--frames N] [--seed S] [--script FILE] --report
//     beamfield --headless --tutorial [guided|bot|missions|intro] [--frames N] [--seed S] [--screenshot PNG]
//     beamfield [--headless] --editor [--map NAME] [--frames N] [--script FILE] [--report] [--screenshot PNG]
// Every mode but --record, --replay and --round-robin takes --script FILE (docs/scripts.md).
//     beamfield [--headless] --replay FILE [--frames N] [--speed X] [--report]
//     beamfield --headless --tournament FILE [--server HOST:PORT] [--frames N] [--report]
// Any of these with a local match takes --opponent NAME and --computer 1:NAME (computer players,
// app/game/ComputerSeats.h); without --map they play on "Arena".

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/game/ComputerSeats.h"

struct CommandLine {
    // --help or -h: print the usage and do nothing else.
    bool help = false;
    bool headless = false;
    int frames = 120;
    // --frames was given (the window then closes after them; otherwise it runs until closed).
    bool framesGiven = false;
    std::uint64_t seed = 1;
    // Draws the last frame offscreen into this PNG file (a headless run).
    std::string screenshot;
    // Prints the arena built from the map as JSON (app/game/HeadlessReport.h).
    bool report = false;
    // The map of the local match (app/game/MapChoice.h); empty: the menus in the window, the demo
    // scene headless.
    std::string map;
    bool mirror = false;
    // --editor: the map editor scene, with --map the map it opens (app/game/EditorRun.h).
    bool editor = false;
    // A menu of the tree by its name ("MainMenu"): the menu scene opens on it.
    std::string menu;
    // Player steps and device events besides any real input (match/InputScript.h).
    std::string script;
    // The backend server, HOST:PORT; empty: the stored setting, else localhost.
    std::string server;
    // An online match played headless (app/game/HeadlessOnline.h): automatch, host or join; with
    // --lobby a lobby run (app/game/HeadlessLobby.h): host, join or spectate, the script going on
    // in the lobby once it holds lobbyMembers members.
    std::string online;
    bool lobby = false;
    int lobbyMembers = 1;
    // A tournament's match details (app/game/TournamentRun.h): the run starts what they ask for.
    std::string tournament;
    // How many times real time an online run's frames are paced at.
    double pace = 1;
    ComputerSeats computers;
    // A tutorial played headless (app/game/HeadlessTutorial.h): guided, bot, missions or intro.
    std::string tutorial;
    // Records the headless match into this file in the replay format (app/game/IntroRecording.h).
    std::string record;
    // A saved replay to play instead of a match (app/game/ReplayRun.h), at this speed headless.
    std::string replay;
    float speed = 1;
    // --round-robin: every pair of personalities on every built-in map (app/game/RoundRobin.h);
    // --frames is then the time limit of each match.
    bool roundRobin = false;
    // --jobs: matches played at once (0: one per core); --each: a line per match as it ends;
    // --generated: generated maps to play instead of the built-in ones.
    int jobs = 0;
    bool eachMatch = false;
    int generatedMaps = 0;
};

// The options, or none with the reason in error.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const kUsage;
