#pragma once
// A run a tournament service started, with the match details it would hand over given as a file:
//
//     beamfield --headless --tournament FILE [--server HOST:PORT] [--frames N] [--report]
//
// The details are read first: a file that is missing, not JSON or larger than 64 KiB is refused
// with the reason. Then the game starts in the tournament's start scene, signs in (with --server)
// and starts what the details' purpose asks for, and plays N frames of the fixed clock. With
// --report it prints one JSON line: the purpose, what it started, the scene and the match.

#include <cstdint>
#include <string>

struct TournamentRun {
    std::string file;
    std::string server;
    int frames = 600;
    bool report = false;
    std::uint64_t seed = 1;
};

// Installs the start scene "GamerJibeStart" (its manager with the tournament's host and join).
void RegisterTournamentStartScene();
bool RunHeadlessTournament(const TournamentRun& run, std::string& error);
