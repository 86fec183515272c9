// The round robin as a tool: matches played in processes of their own, several at once, with the
// same table as one at a time, a line per match on request, and a stop that keeps what finished.

#include <gtest/gtest.h>

#include <string>

#include "app/game/CommandLine.h"
#include "app/game/RoundRobin.h"

namespace apptest {
namespace {

// Three pairs on the built-in arena, each decided well inside the limit.
RoundRobinRun SmallRun(int jobs) {
    RoundRobinRun run;
    run.jobs = jobs;
    run.maps = {"Arena"};
    // Three personalities make 3 * 2 / 2 = 3 pairs, so one map gives three matches.
    run.personalities = {AIPersonas::Default, AIPersonas::Dueler, AIPersonas::Normal};
    return run;
}

TEST(RoundRobinTest, PlayedSeveralAtOnceItGivesTheTableOfOneAtATimeAndPrintsEachMatchOnRequest) {
    std::string error;
    // This capture spans both runs, so the progress checks below cover them together; standard
    // output is captured for the second run only.
    testing::internal::CaptureStderr();
    const std::optional<RoundRobinTable> alone = RunRoundRobin(SmallRun(1), error);
    ASSERT_TRUE(alone) << error;
    // One job for each of the three matches, so they may finish in any order and the table must
    // still come out the same.
    RoundRobinRun several = SmallRun(3);
    several.each = true;
    testing::internal::CaptureStdout();
    const std::optional<RoundRobinTable> together = RunRoundRobin(several, error);
    const std::string lines = testing::internal::GetCapturedStdout();
    const std::string progress = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(together) << error;
    EXPECT_EQ(together->markdown, alone->markdown);
    EXPECT_EQ(together->played, 3);
    EXPECT_FALSE(together->interrupted);
    EXPECT_NE(alone->markdown.find("3 of 3 decided"), std::string::npos) << alone->markdown;
    // The text stops before the winner's number, so the test does not depend on who wins.
    EXPECT_NE(lines.find("Arena seed 1: Default (left) against Dueler (right), won by player"), std::string::npos)
        << lines;
    EXPECT_NE(progress.find("round robin: 3/3 matches"), std::string::npos) << progress;
    EXPECT_EQ(progress.find("offline"), std::string::npos) << "no word per match about the backend";
}

TEST(RoundRobinTest, AStopKeepsTheMatchesThatFinished) {
    RoundRobinRun run = SmallRun(1);
    // With a single job no other match is under way when the first one finishes, which is why
    // exactly one is expected in the table.
    run.onProgress = [](int done, int) {
        if (done == 1) StopRoundRobin();
    };
    std::string error;
    testing::internal::CaptureStderr();
    const std::optional<RoundRobinTable> table = RunRoundRobin(run, error);
    testing::internal::GetCapturedStderr();
    // A stop is not a failure: a table still comes back, marked as interrupted and with the full
    // total beside the count played.
    ASSERT_TRUE(table) << error;
    EXPECT_TRUE(table->interrupted);
    EXPECT_EQ(table->played, 1);
    EXPECT_EQ(table->total, 3);
    // Searching backwards from position 0 can match only at the very start, so this checks what
    // the table begins with.
    EXPECT_EQ(table->markdown.rfind("1 matches", 0), 0u) << table->markdown;
}

TEST(RoundRobinTest, AMapThatCannotBePlayedFailsTheRun) {
    RoundRobinRun run = SmallRun(2);
    run.maps = {"NoSuchMap"};
    std::string error;
    testing::internal::CaptureStderr();
    // The run gives no table at all, and the error names the map.
    EXPECT_FALSE(RunRoundRobin(run, error));
    testing::internal::GetCapturedStderr();
    EXPECT_NE(error.find("unknown map NoSuchMap"), std::string::npos) << error;
}

TEST(RoundRobinTest, GeneratedMapsTakeThePairsInTurnWithTheirOwnSeeds) {
    RoundRobinRun run;
    // Two more than the 8 * 7 / 2 = 28 pairs, so indexes 28 and 29 begin the second pass.
    run.generated = 30;
    const std::vector<RoundRobinPairing> pairings = RoundRobinPairings(run);
    ASSERT_EQ(pairings.size(), 30u);
    EXPECT_EQ(pairings[0].map, "Procedural");
    // Seeds count from 1, so the pairing at index 29 has seed 30.
    EXPECT_EQ(pairings[29].seed, 30u);
    // The 28 pairs of the eight personalities, then again with the sides swapped.
    EXPECT_EQ(pairings[28].left, pairings[0].right);
    EXPECT_EQ(pairings[28].right, pairings[0].left);
}

TEST(RoundRobinTest, TheCommandLineBoundsItsCountsAndKeepsThemToTheRoundRobin) {
    // Each refused row breaks one rule: no jobs, too many generated maps, or a count given without
    // the round robin. Its text is a fragment to be found in the message.
    const struct {
        std::vector<std::string> args;
        const char* error;  // null: accepted
    } cases[] = {
        {{"--round-robin", "--jobs", "4", "--each", "--generated", "100"}, nullptr},
        {{"--round-robin", "--jobs", "0"}, "--jobs needs"},
        {{"--round-robin", "--generated", "20000"}, "--generated needs"},
        {{"--headless", "--map", "Arena", "--jobs", "2"}, "go with --round-robin"},
    };
    for (const auto& c : cases) {
        std::string error;
        const std::optional<CommandLine> options = ParseCommandLine(c.args, error);
        // The values checked here are those of the one accepted row; another accepted row would
        // need the same ones or its own expectations.
        if (!c.error) {
            ASSERT_TRUE(options) << error;
            EXPECT_EQ(options->jobs, 4);
            EXPECT_TRUE(options->eachMatch);
            EXPECT_EQ(options->generatedMaps, 100);
        } else {
            EXPECT_FALSE(options);
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace apptest
