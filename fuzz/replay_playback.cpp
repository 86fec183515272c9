// A replay file played headless, as --replay plays it, for a bounded number of frames: a replay
// that reads builds its arena and plays.
#include <cstdio>

#include "app/game/ReplayRun.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The report of every run would drown the fuzzer's own output.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string path = fuzz::ScratchFolder() + "/fuzz.zvrec2";
    if (!engine::Files::WriteAllBytes(path, {data, size})) return 0;
    ReplayRequest request;
    request.file = path;
    request.frames = 90;
    request.framesGiven = true;
    std::string error;
    const bool played = RunHeadlessReplay(request, error);
    fuzz::Check(played || error.find("could not be read") != std::string::npos, "a replay that reads plays");
    return 0;
}
