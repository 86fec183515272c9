// Replay files (".zvrec2"): a recording that reads is joined into playback order, split into its
// lists again and written to a text that reads back to the same text.
#include "engine/Json.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"
#include "match/MatchRecording.h"

namespace {

// The file's text after a read and the joining and splitting that playback and saving do.
std::optional<std::string> ReadAndWrite(std::string_view text) {
    MatchRecording recording;
    if (!engine::FromJsonText(text, recording, "replay")) return std::nullopt;
    recording.DeSerialize();
    recording.Serialize();
    return engine::ToJsonText(recording);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    if (std::optional<std::string> written = ReadAndWrite(fuzz::Text(data, size))) {
        fuzz::Check(ReadAndWrite(*written) == written, "replay round trip");
    }
    return 0;
}
