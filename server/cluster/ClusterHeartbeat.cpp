/*
 * Runs a background thread that writes this process's row, and a relay's match lists, to the
 * database at a fixed interval. The network loop leaves its latest state through LoopAlive; Beat
 * copies it under the mutex and does the database work unlocked. When the loop has been silent too
 * long, Beat writes nothing.
 */
#include "server/cluster/ClusterHeartbeat.h"

namespace server {

// thread_ is declared last, so the mutex, flags and lists exist before Run starts using them.
ClusterHeartbeat::ClusterHeartbeat(ClusterStore& cluster, Self self, WallClock wallMs, HeartbeatTiming timing)
    : cluster_(cluster),
      self_(std::move(self)),
      wallMs_(std::move(wallMs)),
      timing_(timing),
      loopSeen_(std::chrono::steady_clock::now()),
      thread_([this] { Run(); }) {}

ClusterHeartbeat::~ClusterHeartbeat() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// `carried` replaces the previous list, while `ended` is appended, so matches forgotten between
// two beats add up.
void ClusterHeartbeat::LoopAlive(std::vector<std::string> carried, std::vector<std::string> ended,
                                 std::int64_t unjoinedBeforeMs) {
    std::lock_guard lock(mutex_);
    loopSeen_ = std::chrono::steady_clock::now();
    carried_ = std::move(carried);
    ended_.insert(ended_.end(), std::make_move_iterator(ended.begin()), std::make_move_iterator(ended.end()));
    unjoinedBeforeMs_ = unjoinedBeforeMs;
}

void ClusterHeartbeat::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        lock.unlock();
        Beat();
        lock.lock();
        wake_.wait_for(lock, timing_.Interval, [this] { return stopping_; });
    }
}

void ClusterHeartbeat::Beat() {
    std::vector<std::string> carried, ended;
    std::int64_t unjoinedBefore = 0, nowMs = 0;
    {
        std::lock_guard lock(mutex_);
        if (std::chrono::steady_clock::now() - loopSeen_ > timing_.LoopSilence) return;
        // The time the loop was known alive, not when the write happens to get through.
        nowMs = wallMs_();
        carried = carried_;
        // Swapped out, so ids that arrive during the database work gather in a fresh list.
        ended.swap(ended_);
        unjoinedBefore = unjoinedBeforeMs_;
    }
    cluster_.Refresh(self_.Role, self_.Host, self_.Port, self_.Capacity, nowMs);
    if (self_.Role != ServerRole::Relay) return;
    if (cluster_.SyncMatches(carried, ended, unjoinedBefore)) return;
    // Not written: kept for the next refresh, so an ended match never keeps counting against
    // this relay's room.
    std::lock_guard lock(mutex_);
    ended_.insert(ended_.begin(), std::make_move_iterator(ended.begin()), std::make_move_iterator(ended.end()));
}

}  // namespace server
