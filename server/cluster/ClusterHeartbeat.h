#pragma once
// Keeps this process's row in the shared database fresh, on a thread of its own, so the network
// loop never waits on the database for it (a relay's loop carries a thousand matches' frames).
// The loop says it is alive about once a second; a relay also hands over the matches it carries
// and those it has forgotten, which are written with the next refresh (and kept for the one after
// when that fails). Refreshing stops while the loop stays silent, so a process whose loop is
// stuck drops out of every choice as one that stopped does.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/cluster/ClusterStore.h"

namespace server {

struct HeartbeatTiming {
    std::chrono::milliseconds Interval{1000};
    // The loop's silence after which refreshing stops (well inside ClusterStore::LiveWindowMs).
    std::chrono::milliseconds LoopSilence{2000};
};

class ClusterHeartbeat {
public:
    struct Self {
        ServerRole Role = ServerRole::Front;
        std::string Host;
        int Port = 0;
        int Capacity = 0;  // relays: matches they take
    };
    using WallClock = std::function<std::int64_t()>;  // milliseconds since the epoch

    ClusterHeartbeat(ClusterStore& cluster, Self self, WallClock wallMs, HeartbeatTiming timing = {});
    // Stops refreshing (the thread is joined): after this the process may withdraw its row.
    ~ClusterHeartbeat();
    ClusterHeartbeat(const ClusterHeartbeat&) = delete;
    ClusterHeartbeat& operator=(const ClusterHeartbeat&) = delete;

    // From the network loop. Relays: the matches carried now, those forgotten since the last call,
    // and the time before which a match handed here that nobody joined is gone.
    void LoopAlive(std::vector<std::string> carried = {}, std::vector<std::string> ended = {},
                   std::int64_t unjoinedBeforeMs = 0);

private:
    void Run();
    void Beat();

    ClusterStore& cluster_;
    const Self self_;
    const WallClock wallMs_;
    const HeartbeatTiming timing_;

    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::chrono::steady_clock::time_point loopSeen_;
    std::vector<std::string> carried_;
    std::vector<std::string> ended_;  // not yet removed from the database
    std::int64_t unjoinedBeforeMs_ = 0;
    std::thread thread_;
};

}  // namespace server
