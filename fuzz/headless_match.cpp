// A whole headless match played for a few frames on a map file of any content: a legacy map
// when the input starts with its magic tag, else a JSON map. A map that reads must set up and play.
#include <cstdio>
#include <string>

#include "app/game/HeadlessMatch.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "maps/TaggedBinary.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The summary line of every run would drown the fuzzer's own output.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text = fuzz::Text(data, size);
    const bool legacy = text.starts_with(TaggedBinary::MapMagic);
    const std::string path = fuzz::ScratchFolder() + (legacy ? "/fuzz.zvmap" : "/fuzz.zvmap3");
    if (!engine::Files::WriteAllText(path, text)) return 0;
    MatchRun run;
    run.map = path;
    run.frames = 20;
    std::string error;
    const bool played = RunHeadlessMatch(run, error);
    fuzz::Check(played || error.find("could not be read") != std::string::npos, "a map that reads plays");
    return 0;
}
