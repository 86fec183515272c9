#pragma once

#include <algorithm>
#include <string>
#include <thread>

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
    // Password hashing on worker threads (off in tests, where it runs when the backend polls).
    bool ThreadedWork = true;
    // Hashing workers: a few, never more than half the machine.
    int HashWorkers = std::clamp(static_cast<int>(std::thread::hardware_concurrency() / 2), 1, 4);
    // Passwords waiting to be hashed or being hashed; beyond this a login is answered busy (the
    // game tries again shortly). Each address has at most one in the queue, and a login waits
    // behind at most two hashes per worker.
    int MaxQueuedHashes = 2 * HashWorkers;
    // Connections one address may hold (the game uses two per player; players behind one shared
    // address share it). Load tests raise it.
    int ConnectionsPerAddress = 64;
    // A connection that has not said hello by then is dropped.
    double HelloDeadlineSeconds = 10;
};

}  // namespace server
