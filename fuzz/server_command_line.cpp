// beamfield-server's command line, its arguments split at NUL bytes, --set-property's JSON
// included: a line is accepted exactly when no reason to refuse it is given, and every property
// it would store is a JSON object.
#include "fuzz/FuzzSupport.h"
#include "server/CommandLine.h"
#include "server/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const std::optional<server::ServerCommandLine> line = server::ParseServerCommandLine(fuzz::Arguments(data, size), error);
    fuzz::Check(line.has_value() == error.empty(), "a line is refused exactly when a reason is given");
    if (!line) return 0;
    for (const auto& [name, value] : line->SetProperties) {
        const server::Json stored = server::Json::parse(value, nullptr, false);
        fuzz::Check(stored.is_object(), "a stored property is a JSON object");
    }
    return 0;
}
