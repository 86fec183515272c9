#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MatchFixture.h"
#include "arena/Block.h"
#include "match/InputScript.h"
#include "match/Move.h"
#include "match/Player.h"

namespace matchtest {
namespace {

TEST(InputScriptParseTest, RefusesAnythingButAListOfWellFormedStepsInFrameOrder) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"frame": 1})", "a JSON array"},
        {"not json", "a JSON array"},
        {R"([{"frame": 1, "player": 1}])", "step 1: needs"},
        {R"([{"frame": 1.5, "player": 1, "do": "Up"}])", "step 1: needs"},
        {R"([{"frame": 1, "player": "1", "do": "Up"}])", "step 1: needs"},
        {R"([{"frame": -1, "player": 1, "do": "Up"}])", "whole numbers from 0"},
        {R"([{"frame": 1, "player": 99999999999, "do": "Up"}])", "whole numbers from 0"},
        {R"([{"frame": 5, "player": 1, "do": "Up"}, {"frame": 4, "player": 1, "do": "Up"}])",
         "step 2: frames may not go back"},
        {R"([{"frame": 1, "player": 1, "do": "Jump"}])", "unknown \"do\" \"Jump\""},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    const std::optional<InputScript> script = InputScript::Parse(
        R"([{"frame": 3, "player": 2, "do": "TurnLeft"}, {"frame": 3, "player": 1, "do": "Action"}])", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Entries().size(), 2u);
    EXPECT_EQ(script->Entries()[0].kind, InputScript::Kind::Turn);
    EXPECT_EQ(script->Entries()[0].dir, Direction::Left);
    EXPECT_EQ(script->Entries()[1].player, 1);
}

class InputScriptTest : public MatchTest {};

TEST_F(InputScriptTest, EachStepRunsOnceItsFrameHasComeAndAMissingPlayerIsSkipped) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    PlayPastCountIn();
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(R"([
        {"frame": 10, "player": 1, "do": "Up"},
        {"frame": 10, "player": 7, "do": "Up"},
        {"frame": 30, "player": 1, "do": "TurnLeft"},
        {"frame": 50, "player": 2, "do": "Action"}
    ])",
                                                           error);
    ASSERT_TRUE(script) << error;
    Player& one = *Refs::Ref->GetPlayer<Player>(1);
    script->RunDue(9);
    EXPECT_EQ(one._Block->Position, Coord(2, 5));
    script->RunDue(29);
    EXPECT_EQ(one._Block->Position, Coord(2, 6));
    EXPECT_TRUE(log.Contains("no living player 7"));
    RunFrames(20);
    script->RunDue(49);
    EXPECT_EQ(one._Move->Facing, Direction::Left);
    EXPECT_FALSE(script->Done());
    script->RunDue(1000);
    EXPECT_TRUE(script->Done());
}

}  // namespace
}  // namespace matchtest
