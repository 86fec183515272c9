// The game's command line, its arguments split at NUL bytes: a line is accepted exactly when no
// reason to refuse it is given, and reads the same way twice.
#include "app/game/CommandLine.h"
#include "engine/Log.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::vector<std::string> args = fuzz::Arguments(data, size);
    std::string error;
    const std::optional<CommandLine> options = ParseCommandLine(args, error);
    fuzz::Check(options.has_value() == error.empty(), "a line is refused exactly when a reason is given");
    std::string again;
    fuzz::Check(ParseCommandLine(args, again).has_value() == options.has_value() && again == error,
                "a line reads the same way twice");
    return 0;
}
