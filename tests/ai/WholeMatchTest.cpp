#include <string>
#include <tuple>

#include "AIFixture.h"
#include "ai/Opponents.h"

namespace aitest {
namespace {

constexpr float TenMinutes = 600;

class WholeMatchTest : public AITest, public ::testing::WithParamInterface<std::tuple<AIPersonas, int>> {};

// Against a person who never moves, every personality wins the round from either side: its beams
// burn down the base, or the person standing in a row they sweep.
TEST_P(WholeMatchTest, BeatsAnOpponentWhoStandsStill) {
    const auto [persona, seat] = GetParam();
    Begin({{seat, persona}});
    const float start = engine::Time::timeSinceLevelLoad();
    PlayUntilRoundOverOr(TenMinutes);
    ASSERT_TRUE(match().CurrentRound.RoundOver)
        << "still in play after ten minutes; the computer was doing " << Bot(seat).DescribeTask();
    EXPECT_EQ(match().winplayer, seat);
    EXPECT_TRUE(BaseOf(3 - seat).Dead || P(3 - seat).IAmDead);
    EXPECT_LE(engine::Time::timeSinceLevelLoad() - start, TenMinutes);
}

INSTANTIATE_TEST_SUITE_P(EveryPersonalityOnBothSides, WholeMatchTest,
                         ::testing::Combine(::testing::ValuesIn(Opponents::All()), ::testing::Values(1, 2)),
                         [](const auto& info) {
                             return std::string(Opponents::EnumName(std::get<0>(info.param))) +
                                    (std::get<1>(info.param) == 1 ? "OnTheLeft" : "OnTheRight");
                         });

}  // namespace
}  // namespace aitest
