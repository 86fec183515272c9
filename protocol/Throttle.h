#pragma once
// Bounds on how often something may happen: a token bucket (a burst, then a steady rate), and a
// log whose lines come at a bounded rate and say how many were left out meanwhile. Both ends use
// them on what a peer or a client sends.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace protocol {

class TokenBucket {
public:
    TokenBucket(double burst, double perSecond) : burst_(burst), perSecond_(perSecond), tokens_(burst) {}

    // Whether one more event at `now` (seconds, steadily increasing) is within the bounds; takes
    // its token when it is.
    bool Take(double now) {
        // A clock that went back is a new clock: start full again.
        if (last_) tokens_ = now < *last_ ? burst_ : std::min(burst_, tokens_ + (now - *last_) * perSecond_);
        last_ = now;
        if (tokens_ < 1) return false;
        tokens_ -= 1;
        return true;
    }

private:
    double burst_;
    double perSecond_;
    double tokens_;
    std::optional<double> last_;
};

class ThrottledLog {
public:
    explicit ThrottledLog(double burst = 5, double perSecond = 1) : bucket_(burst, perSecond) {}

    // The line to log now, with the count of lines left out since the last one; none while over
    // the rate (the line is counted instead).
    std::optional<std::string> Line(double now, std::string_view line) {
        if (!bucket_.Take(now)) {
            ++leftOut_;
            return std::nullopt;
        }
        return std::string(line) + TakeLeftOutNote();
    }

    // The count of lines left out since the last one, as a line of its own once the rate allows
    // it; a flood that stops would otherwise never say how much of it went unlogged.
    std::optional<std::string> Flush(double now, std::string_view what) {
        if (leftOut_ == 0 || !bucket_.Take(now)) return std::nullopt;
        return std::string(what) + TakeLeftOutNote();
    }

private:
    // " (N more not logged)" when lines were left out, else nothing; the count starts afresh.
    std::string TakeLeftOutNote() {
        std::string note = leftOut_ > 0 ? " (" + std::to_string(leftOut_) + " more not logged)" : "";
        leftOut_ = 0;
        return note;
    }

    TokenBucket bucket_;
    std::size_t leftOut_ = 0;
};

}  // namespace protocol
