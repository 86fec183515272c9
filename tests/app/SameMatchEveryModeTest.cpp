// One seeded match played through every headless mode that can play it: the same map, seats and
// seed must give the same frames, clocks, result and arena state whichever way it is started.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game/HeadlessMatch.h"
#include "app/game/HeadlessReport.h"
#include "app/game/IntroRecording.h"
#include "app/game/ReplayRun.h"
#include "app/game/RoundRobin.h"
#include "engine/Json.h"
#include "support/ScratchPath.h"

namespace apptest {
namespace {

constexpr AIPersonas kLeft = AIPersonas::Default, kRight = AIPersonas::Dueler;

// Each mode starts from a fresh copy of this setup. The round-robin call takes only the seed from
// here and names the map itself, so another map has to be entered there too.
MatchSetup TheMatch() {
    MatchSetup setup;
    setup.map = "Arena";
    setup.seed = 3;
    setup.computers = {kLeft, kRight};
    return setup;
}

// Runs the report with standard output captured and parses what it printed. A failed run is
// recorded as a test failure and gives an empty object, so its partial output never reaches the
// parser.
engine::Json Report(int frames) {
    const ReportRequest request{TheMatch(), frames};
    std::string error;
    testing::internal::CaptureStdout();
    const bool ran = RunHeadlessReport(request, error);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(ran) << error;
    return ran ? engine::Json::parse(out) : engine::Json::object();
}

TEST(SameMatchEveryMode, RoundRobinMatchReportAndRecordingAgree) {
    std::string error;
    const std::optional<RoundRobinResult> played =
        PlayRoundRobinMatch({"Arena", kLeft, kRight, TheMatch().seed}, RoundRobinRun{}, error);
    ASSERT_TRUE(played) << error;
    ASSERT_NE(played->winner, 0) << "a match that is decided, so the result means something";

    // The report stops at the frame count the round-robin match ended with, so every value
    // compared below belongs to the same moment.
    const engine::Json report = Report(played->frames);
    EXPECT_EQ(report.at("frame"), played->frames);
    EXPECT_FLOAT_EQ(report.at("time").get<float>(), played->seconds);
    EXPECT_EQ(report.at("winner").at("winPlayer"), played->winner);
    EXPECT_EQ(Report(played->frames).at("stateHash"), report.at("stateHash")) << "the same on every run";
    // One frame fewer must change the hash; without this check a hash that never varied would pass
    // all the comparisons.
    EXPECT_NE(Report(played->frames - 1).at("stateHash"), report.at("stateHash"));

    MatchRun run{TheMatch(), played->frames, ""};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(RunHeadlessMatch(run, error)) << error;
    const std::string summary = testing::internal::GetCapturedStdout();
    EXPECT_NE(summary.find(std::to_string(played->frames) + " frames"), std::string::npos) << summary;
    EXPECT_NE(summary.find("won by player " + std::to_string(played->winner)), std::string::npos) << summary;

    // A recording ends at the first death, the frame the round is decided in; its replay must
    // come to the same arena.
    const std::filesystem::path file = testsupport::ScratchPath("same-match.replay");
    const RecordRequest record{TheMatch(), file.string(), 36000};
    testing::internal::CaptureStdout();
    ASSERT_TRUE(RunRecording(record, error)) << error;
    // The text is not needed, but the capture has to be closed, because GoogleTest allows only one
    // capture of standard output at a time.
    testing::internal::GetCapturedStdout();
    ReplayRequest replay;
    replay.file = file.string();
    // The replay runs to the frame the report's hash was taken at, so the two hashes can be
    // compared.
    replay.frames = played->frames;
    replay.framesGiven = true;
    replay.seed = TheMatch().seed;
    testing::internal::CaptureStdout();
    const bool replayed = RunHeadlessReplay(replay, error);
    const std::string replayOut = testing::internal::GetCapturedStdout();
    // Removed before the assertion, so a failed replay leaves no file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(replayed) << error;
    const engine::Json replayReport = engine::Json::parse(replayOut);
    EXPECT_EQ(replayReport.at("winningTeam"), report.at("winningTeam"));
    EXPECT_EQ(replayReport.at("stateHash"), report.at("stateHash"));
}

}  // namespace
}  // namespace apptest
