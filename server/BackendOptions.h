#pragma once

#include <string>

#include "server/cluster/ServerRole.h"

namespace server {

struct BackendOptions {
    double MatchmakingTimeoutSeconds = 30;
    double PendingTimeoutSeconds = 600;
    // A relay match nobody joined is forgotten after this long.
    double UnjoinedMatchSeconds = 600;
    // Put into match-found messages; empty means the host the client reached the backend at.
    std::string PublicHost;
    int Port = 7777;
    // Logins per connection address per ten seconds. Players behind one address (a shared network)
    // share it; load tests raise it.
    int LoginsPerAddress = 10;
    ServerRole Role = ServerRole::All;
    // A relay's room in matches, registered in the database for the fronts' choice.
    int RelayCapacity = 1000;
    // Password hashing on a worker thread (off in tests, where it runs when the backend polls).
    bool ThreadedWork = true;
};

}  // namespace server
