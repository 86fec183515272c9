#pragma once
// The engine log: levelled lines on stderr, and a capture that tests use to check what was logged.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Debug(const std::string& text) { Write(LogLevel::Debug, text); }
    static void Info(const std::string& text) { Write(LogLevel::Info, text); }
    static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
    static void Error(const std::string& text) { Write(LogLevel::Error, text); }
    // Printed lines (not captured ones) are bounded: the same text is printed at most this many
    // times, and once more with a note that it will not be printed again.
    static constexpr int kMaxRepeatedLines = 5;
    static void Write(LogLevel level, const std::string& text);

    // Lines below the threshold are not printed; captures still collect them.
    static void SetThreshold(LogLevel level);
    static LogLevel Threshold();
};

// While alive, collects every logged line. By default it also keeps them off stderr so that
// expected failures do not clutter test output. Captures may nest; each one sees every line.
class LogCapture {
public:
    explicit LogCapture(bool alsoPrint = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    // True when some line contains the text (at the given level or above).
    bool Contains(std::string_view text, LogLevel atLeast = LogLevel::Debug) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<LogLine> lines_;
    bool alsoPrint_;
};

}  // namespace engine
