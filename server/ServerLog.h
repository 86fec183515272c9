#pragma once
// The server's log: one line per event on standard error, with a level. Tests replace the sink to
// read what was logged. Secrets (passwords, tokens) are never passed here.

#include <functional>
#include <string>
#include <string_view>

namespace server {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(LogLevel level, std::string_view line);
inline void LogInfo(std::string_view line) { Log(LogLevel::Info, line); }
inline void LogWarning(std::string_view line) { Log(LogLevel::Warning, line); }
inline void LogError(std::string_view line) { Log(LogLevel::Error, line); }

// Replaces the sink (an empty one restores standard error); returns the previous sink.
LogSink SetLogSink(LogSink sink);
// Info lines are dropped unless enabled (benchmarks keep them off).
void SetInfoLogging(bool enabled);

}  // namespace server
