/*
 * Plays a headless match between two computer players and checks its printed JSON report, then
 * tries the seat settings alone with good and bad text.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/game/HeadlessReport.h"
#include "app/game/RoundRobin.h"
#include "engine/Json.h"

namespace {

// Two computer players in the report: each shows its personality, what it chose and its tasks.
TEST(ComputerOpponentsReport, ListsEachComputerPlayersStrategyAndTask) {
    ReportRequest request;
    request.map = "Arena";
    request.frames = 600;
    std::string error;
    ASSERT_TRUE(request.computers.SetComputer("1:SuperBot", error)) << error;
    ASSERT_TRUE(request.computers.SetOpponent("duelomatic", error)) << error;
    // The report goes to standard output, so it is captured. The capture ends before the
    // assertion, which would otherwise return with the output still held back.
    testing::internal::CaptureStdout();
    const bool ran = RunHeadlessReport(request, error);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(ran) << error;
    const engine::Json report = engine::Json::parse(out);
    const engine::Json& computers = report.at("computers");
    ASSERT_EQ(computers.size(), 2u);
    EXPECT_EQ(computers[0].at("player"), 1);
    EXPECT_EQ(computers[0].at("personality"), "Superbot");
    EXPECT_EQ(computers[1].at("personality"), "duelomatic");
    for (const auto& computer : computers) {
        EXPECT_NE(computer.at("strategy"), "passive");
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(computer.at("task").get<std::string>().rfind("PlayGame", 0), 0u);
    }
}

TEST(ComputerOpponentsSeats, RefuseUnknownPersonalitiesAndSeats) {
    ComputerSeats seats;
    std::string error;
    EXPECT_FALSE(seats.SetOpponent("Nobody", error));
    EXPECT_NE(error.find("Dueler"), std::string::npos);
    // The text must be a seat, 1 or 2, a colon and a known personality. The refused attempts leave
    // the seats alone, so player1 is still empty at the end.
    EXPECT_FALSE(seats.SetComputer("3:Dueler", error));
    EXPECT_FALSE(seats.SetComputer("Dueler", error));
    EXPECT_TRUE(seats.SetComputer("2:Vedeviz", error));
    EXPECT_EQ(seats.player2, AIPersonas::Vedeviz);
    EXPECT_FALSE(seats.player1);
}

}  // namespace
