#pragma once
// beamfield-server's flags.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/BackendOptions.h"

namespace server {

struct ServerCommandLine {
    std::string Bind = "0.0.0.0";
    int Port = 7777;
    std::string DatabasePath = "server.db";
    // Lets the server set up a store in an existing file that has none (else it refuses to start).
    bool InitStore = false;
    BackendOptions Backend;
    // Operator mode: store these properties and exit.
    std::vector<std::pair<std::string, std::string>> SetProperties;
    bool Help = false;
};

// No value (with the reason in `error`) for an unknown flag, a missing value or a bad number.
std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args, std::string& error);
std::string ServerUsage();

}  // namespace server
