/*
 * Keeps a queue of times per key and decides by how many are left once those outside the window
 * are dropped from the front, which relies on the times passed in not going back.
 */
#include "server/auth/RateLimiter.h"

namespace server {

void RateLimiter::Prune(double now) {
    // The sweep over the keys runs at most once per window; Allows trims its own key on each call,
    // so its answer does not depend on the sweep.
    if (now - lastPrune_ < window_) return;
    lastPrune_ = now;
    for (auto it = events_.begin(); it != events_.end();) {
        auto& times = it->second;
        while (!times.empty() && times.front() <= now - window_) times.pop_front();
        it = times.empty() ? events_.erase(it) : std::next(it);
    }
}

bool RateLimiter::Allows(const std::string& key, double now) {
    Prune(now);
    auto it = events_.find(key);
    if (it == events_.end()) return true;
    // With a window of 10, an event at 5 no longer counts at 15.
    auto& times = it->second;
    while (!times.empty() && times.front() <= now - window_) times.pop_front();
    return static_cast<int>(times.size()) < allowance_;
}

void RateLimiter::Count(const std::string& key, double now) { events_[key].push_back(now); }

bool RateLimiter::TryCount(const std::string& key, double now) {
    if (!Allows(key, now)) return false;
    Count(key, now);
    return true;
}

}  // namespace server
