/*
 * Sends log lines to the installed sink or else to standard error, under one mutex so that lines
 * from several threads come out one at a time.
 */
#include "server/ServerLog.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace server {
namespace {

std::mutex sinkMutex;
LogSink currentSink;
std::atomic<bool> infoEnabled{true};

const char* LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace

void Log(LogLevel level, std::string_view line) {
    if (level == LogLevel::Info && !infoEnabled.load()) return;
    std::lock_guard lock(sinkMutex);
    if (currentSink) {
        // Runs with the mutex held, so a sink that itself logs a line or calls SetLogSink would
        // deadlock.
        currentSink(level, line);
        return;
    }
    std::fprintf(stderr, "beamfield-server %s: %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
}

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex);
    std::swap(currentSink, sink);
    return sink;
}

void SetInfoLogging(bool enabled) { infoEnabled.store(enabled); }

}  // namespace server
