// The JSON record reader on the lobby's match description (a map choice and the players): a
// record it accepts is written and read back to the same text.
#include "engine/Json.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "match/MatchData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    MatchData record;
    if (engine::FromJsonText(fuzz::Text(data, size), record, "lobby data")) {
        const std::string written = engine::ToJsonText(record);
        MatchData back;
        fuzz::Check(engine::FromJsonText(written, back, "written lobby data"), "written record reads");
        fuzz::Check(engine::ToJsonText(back) == written, "JSON record round trip");
    }
    return 0;
}
