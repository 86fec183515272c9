#pragma once
// Counts events per key within a sliding time window and says when a key is over its allowance.
// Old entries are pruned as time moves on, so memory stays bounded by the recent traffic.

#include <deque>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter {
public:
    RateLimiter(int allowance, double windowSeconds) : allowance_(allowance), window_(windowSeconds) {}

    // Whether one more event for `key` at `now` stays within the allowance (does not count it).
    bool Allows(const std::string& key, double now);
    void Count(const std::string& key, double now);
    // Allows, and counts when allowed.
    bool TryCount(const std::string& key, double now);
    void Clear(const std::string& key) { events_.erase(key); }

private:
    void Prune(double now);

    int allowance_;
    double window_;
    double lastPrune_ = 0;
    std::unordered_map<std::string, std::deque<double>> events_;
};

}  // namespace server
