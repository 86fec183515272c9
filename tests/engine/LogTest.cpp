#include "engine/Log.h"

#include <gtest/gtest.h>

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
    Log::SetThreshold(before);
    EXPECT_TRUE(capture.Contains("detail"));
}

}  // namespace
}  // namespace engine
