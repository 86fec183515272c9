#include <string>
#include <tuple>

#include "AIFixture.h"
#include "ai/Opponents.h"

namespace aitest {
namespace {

constexpr float TenMinutes = 600;

class WholeMatchTest : public AITest, public ::testing::WithParamInterface<std::tuple<AIPersonas, int>> {};

// Against a person who steps out of the base rows and then never moves, every personality burns
// down the enemy base from either side. (A person left standing in the middle base row is burnt by
// a beam on its way to the base first.)
TEST_P(WholeMatchTest, DestroysTheBaseOfAnOpponentWhoStandsStill) {
    const auto [persona, seat] = GetParam();
    Begin({{seat, persona}});
    const int person = 3 - seat;
    Walk(person, Direction::Up, 3);
    ASSERT_EQ(CellOf(person).y, 8);
    const float start = engine::Time::timeSinceLevelLoad();
    PlayUntilRoundOverOr(TenMinutes);
    ASSERT_TRUE(match().CurrentRound.RoundOver)
        << "still in play after ten minutes; the computer was doing " << Bot(seat).DescribeTask();
    EXPECT_EQ(match().winplayer, seat);
    EXPECT_TRUE(BaseOf(person).Dead);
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
