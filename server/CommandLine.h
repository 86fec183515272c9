#pragma once
// beamfield-server's flags.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/BackendOptions.h"
#include "server/store/OpenStore.h"

namespace server {

struct ServerCommandLine {
    std::string Bind = "0.0.0.0";
    int Port = 7777;
    // --db, --init-store and --db-connections.
    StoreOptions Store;
    BackendOptions Backend;
    // Operator mode: store these properties and exit.
    std::vector<std::pair<std::string, std::string>> SetProperties;
    bool Help = false;
};

// No value (with the reason in `error`) for an unknown flag, a missing value or a bad number.
std::optional<ServerCommandLine> ParseServerCommandLine(const std::vector<std::string>& args, std::string& error);
std::string ServerUsage();

}  // namespace server
