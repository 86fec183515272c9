/*
 * Sends each logged line to the live captures and, if it passes the threshold, to stderr with a
 * limit on repeats. Write, the threshold calls and the registration of captures share one LogState
 * and take its mutex, which is not recursive, so nothing that runs under it may log.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

// Distinct lines whose repeats are counted; past that, new lines are printed uncounted.
constexpr std::size_t kMaxCountedLines = 4096;

// The mutex guards the other fields. The capture pointers are not owned: each LogCapture enters
// itself on construction and leaves on destruction.
struct LogState {
    std::mutex mutex;
    LogLevel threshold = LogLevel::Info;
    std::vector<LogCapture*> captures;
    // Keyed by the text alone, so the same text at two levels shares one count.
    std::unordered_map<std::string, int> timesPrinted;
};

// A fault met every frame would print the same line thousands of times: each line is printed
// kMaxRepeatedLines times, then once more with a note, then no longer.
void Print(LogState& state, LogLevel level, const std::string& text) {
    // With the table full, a new text stays without an entry, times stays 0 and the line is
    // printed on every call.
    auto counted = state.timesPrinted.find(text);
    if (counted == state.timesPrinted.end() && state.timesPrinted.size() < kMaxCountedLines)
        counted = state.timesPrinted.emplace(text, 0).first;
    int times = 0;
    if (counted != state.timesPrinted.end()) {
        times = counted->second;
        // The count stops at kMaxRepeatedLines + 1, here 6: calls one to five print plainly, the
        // sixth adds the note and later ones print nothing.
        if (times <= Log::kMaxRepeatedLines) ++counted->second;
    }
    if (times < Log::kMaxRepeatedLines) {
        std::fprintf(stderr, "[%s] %s\n", LogLevelName(level), text.c_str());
    } else if (times == Log::kMaxRepeatedLines) {
        std::fprintf(stderr, "[%s] %s (printed %d times; no longer printed)\n", LogLevelName(level), text.c_str(),
                     Log::kMaxRepeatedLines + 1);
    }
}

// Built on first use, so logging also works from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "Debug";
        case LogLevel::Info:
            return "Info";
        case LogLevel::Warning:
            return "Warning";
        case LogLevel::Error:
            return "Error";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    bool print = state.captures.empty();
    for (LogCapture* capture : state.captures) {
        capture->lines_.push_back({level, text});
        print = print || capture->alsoPrint_;
    }
    // Tested after the captures are filled and before Print, so a line below the threshold is
    // still captured but does not use up its repeat count.
    if (print && level >= state.threshold) Print(state, level, text);
}

void Log::SetThreshold(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().threshold = level;
}

LogLevel Log::Threshold() {
    std::lock_guard lock(State().mutex);
    return State().threshold;
}

LogCapture::LogCapture(bool alsoPrint) : alsoPrint_(alsoPrint) {
    std::lock_guard lock(State().mutex);
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    // Removes by address, so captures may end in any order.
    std::erase(State().captures, this);
}

// Relies on LogLevel being declared from least to most severe.
bool LogCapture::Contains(std::string_view text, LogLevel atLeast) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level >= atLeast && line.text.find(text) != std::string::npos;
    });
}

}  // namespace engine
