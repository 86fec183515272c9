#pragma once
// The one start-up of every headless run (a match, the report, the round robin, a recording, a
// tutorial, a menu, a replay, an online match): the random source seeded, a world of its own on
// the fixed clock with the null backends, what is merely drawn left out unless a picture will be
// taken, and the game begun as the window begins it (app/game/GameStart.h). A match played through
// it therefore depends only on its map, seats, seed and input, whichever mode plays it.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/game/ComputerSeats.h"
#include "app/game/PictureTaking.h"
#include "engine/World.h"
#include "match/InputScript.h"

class GameMaster;

// The reason given for every run whose arena could not be built.
inline constexpr const char* kArenaSetUpFailed = "the arena could not be set up (see the log above)";
// True, with kArenaSetUpFailed in error, when a round's arena could not be built during the run.
bool ArenaSetUpFailedDuringRun(std::string& error);

// A local two-player match as the command line asks for it.
struct MatchSetup {
    std::string map = "Arena";  // as for --map (app/game/MapChoice.h)
    bool mirror = false;
    std::uint64_t seed = 1;
    std::string script;  // a file of scripted input (match/InputScript.h); none when empty
    ComputerSeats computers;
};

class HeadlessGame {
public:
    // drawn: a picture will be taken, so trails, particles and animation clocks run as well.
    explicit HeadlessGame(std::uint64_t seed, bool drawn = false);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    engine::World& World() { return world_; }

    // The game's start-up; the match launcher, or null with the reason in error.
    GameMaster* Begin(std::string& error);
    // Begins, launches the setup's map with its seats and reads its script. False, with the
    // reason in error, when the map or the script cannot be used.
    bool BeginMatch(const MatchSetup& setup, std::string& error);

    // Reads the script that the frames played next get (every mode but a match, which reads its
    // own in BeginMatch). False, with the reason in error, when it cannot be used.
    bool ReadScript(const std::string& path, std::string& error);

    // Plays up to frames frames, the script's input due before each, and stops early after a
    // frame at which until() holds. False, with kArenaSetUpFailed in error, when the arena could
    // not be set up.
    bool Play(int frames, std::string& error, const std::function<bool()>& until = {});
    // Plays frames frames with the script, the last one drawn into path by takePicture.
    bool PlayIntoPicture(PictureTaker takePicture, int frames, const std::string& path, std::string& error);

    int FramesPlayed() const { return framesPlayed_; }

private:
    void BeforeFrame(int framesRun);

    engine::World world_;
    std::optional<InputScript> script_;
    int framesPlayed_ = 0;
};
