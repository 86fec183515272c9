/*
 * Checks what a LogCapture collects and what the log really prints. A capture records lines from
 * its construction to the end of its scope, whatever the threshold or the limit on repeats;
 * printing is checked separately by sending stderr to a temporary file.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace engine {
namespace {

TEST(LogTest, CaptureCollectsLinesWithLevels) {
    LogCapture capture;
    Log::Info("loaded 3 maps");
    Log::Error("Saving file FAILED: a.zvmap3");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Error);
    EXPECT_TRUE(capture.Contains("FAILED: a.zvmap3"));
    EXPECT_TRUE(capture.Contains("loaded", LogLevel::Info));
    // The level has to match as well as the text: the line exists, but as Info.
    EXPECT_FALSE(capture.Contains("loaded", LogLevel::Warning));
    EXPECT_FALSE(capture.Contains("missing"));
}

TEST(LogTest, NestedCapturesBothSeeLinesAndStopAtScopeEnd) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Warning("inside");
        EXPECT_TRUE(inner.Contains("inside"));
    }
    Log::Warning("after");
    EXPECT_TRUE(outer.Contains("inside"));
    EXPECT_TRUE(outer.Contains("after"));
}

TEST(LogTest, CaptureSeesLinesBelowThreshold) {
    LogLevel before = Log::Threshold();
    Log::SetThreshold(LogLevel::Error);
    LogCapture capture;
    Log::Debug("detail");
    // The threshold is shared by the whole process, so it is put back before the check.
    Log::SetThreshold(before);
    EXPECT_TRUE(capture.Contains("detail"));
}

// What the log prints on stderr while `write` runs.
template <class F>
std::string PrintedBy(F write) {
    // Flushed first so that text already buffered goes to the real stderr and not into the file.
    std::fflush(stderr);
    FILE* file = std::tmpfile();
    // Keeps a second descriptor for the real stderr, since dup2 closes the first; it is needed to
    // switch back.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(::fileno(file), STDERR_FILENO);
    write();
    // Must come before switching back, or buffered output would miss the file.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    std::string printed;
    std::rewind(file);
    // c is an int so that EOF differs from every byte value.
    for (int c; (c = std::fgetc(file)) != EOF;) printed += static_cast<char>(c);
    std::fclose(file);
    return printed;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A fault met every frame (a palette that does not exist) must not fill the terminal.
TEST(LogTest, RepeatedLinesArePrintedABoundedNumberOfTimesButAllCaptured) {
    LogCapture capture(true);
    const std::string printed = PrintedBy([] {
        for (int i = 0; i < 1000; ++i) Log::Warning("No palette -999999");
        Log::Warning("No palette 7");
    });
    // The newline in the searched text leaves out the closing notice, where "(printed" follows the
    // number instead.
    EXPECT_EQ(Occurrences(printed, "[Warning] No palette -999999\n"), std::size_t{Log::kMaxRepeatedLines});
    EXPECT_EQ(Occurrences(printed, "No palette -999999 (printed 6 times; no longer printed)"), 1u);
    // Repeats are counted per text, so a different warning is still printed after the first one
    // has been silenced.
    EXPECT_EQ(Occurrences(printed, "No palette 7\n"), 1u);
    EXPECT_EQ(capture.Lines().size(), 1001u);
}

}  // namespace
}  // namespace engine
