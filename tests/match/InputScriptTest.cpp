/*
 * Checks how a JSON script of timed steps is parsed, filtered and played. Parse either yields a
 * script or fills an error string, and the refusal test looks for a fragment of that string.
 * RunDue takes a frame number and runs the waiting entries up to and including it, so the tests
 * call it with rising numbers and let the world or the input layer advance in between. Player
 * steps act on a live match from the fixture, while device events go into the static
 * engine::Input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "MatchFixture.h"
#include "arena/Block.h"
#include "engine/Input.h"
#include "match/InputScript.h"
#include "match/Move.h"
#include "match/Player.h"

namespace matchtest {
namespace {

TEST(InputScriptParseTest, RefusesAnythingButAListOfWellFormedStepsInFrameOrder) {
    struct Case {
        const char* text;
        // A fragment that has to occur somewhere in the error, so the rest of the wording may
        // change without touching the test.
        const char* reason;
    };
    // Messages count steps from 1. The player number 99999999999 is whole but does not fit a
    // 32-bit int, and it gets the same refusal as a negative frame.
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
        {R"([{"frame": 1, "key": "Jump", "do": "Tap"}])", "step 1: \"key\" needs a key name"},
        {R"([{"key": "A", "do": "Tap"}])", "step 1: needs a whole \"frame\""},
    };
    engine::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    // Equal frames are accepted and keep their written order: both steps are at frame 3, so player
    // 2's turn is entry 0 and player 1's action is entry 1. Only a falling number, such as 5 then
    // 4 above, is refused.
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
    // The step up can move player 1 only once the count-in has released the players.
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
    // Frame 9 is before the first step at 10, so player 1 is still on the spawn cell.
    script->RunDue(9);
    EXPECT_EQ(one._Block->Position, Coord(2, 5));
    // 29 has passed 10 but not 30: both steps of frame 10 run and the turn waits. The step for
    // player 7 leaves a log line and does not stop the script.
    script->RunDue(29);
    EXPECT_EQ(one._Block->Position, Coord(2, 6));
    EXPECT_TRUE(log.Contains("no living player 7"));
    // The step's slide lasts about 11 frames, so 20 let it end before the turn of frame 30 is
    // asked for.
    RunFrames(20);
    script->RunDue(49);
    EXPECT_EQ(one._Move->Facing, Direction::Left);
    EXPECT_FALSE(script->Done());
    // The number need not match a step; one beyond the last entry drains the script.
    script->RunDue(1000);
    EXPECT_TRUE(script->Done());
}

TEST(InputScriptParseTest, DeviceEventsRunAtTheirFrameBesidePlayerStepsAndSurviveKeepOnly) {
    // The input state is static, so whatever an earlier test left pressed would otherwise show up
    // here.
    engine::Input::Reset();
    std::string error;
    std::optional<InputScript> script = InputScript::Parse(R"([
        {"frame": 0, "player": 2, "do": "Up"},
        {"frame": 2, "key": "Delete", "do": "Press"},
        {"frame": 2, "text": "ab"},
        {"frame": 5, "mouse": [10, 20], "button": "Left", "do": "Press"}
    ])",
                                                           error);
    ASSERT_TRUE(script) << error;
    // Drops player 2's step but keeps the three device events, which belong to no player. Entry 0
    // is then the key press of frame 2.
    script->KeepOnly(1);
    ASSERT_EQ(script->Entries().size(), 3u);
    EXPECT_EQ(script->Entries()[0].kind, InputScript::Kind::Device);
    script->RunDue(1);
    // BeginFrame follows each RunDue before the state is read, so that the fed events count as
    // this frame's. GetKeyDown depends on that, being about the frame in which the key went down.
    engine::Input::BeginFrame(1.0f / 60);
    EXPECT_FALSE(engine::Input::GetKey(engine::KeyCode::Delete));
    script->RunDue(2);
    engine::Input::BeginFrame(1.0f / 60);
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Delete));
    EXPECT_EQ(engine::Input::inputString(), "ab");
    // The mouse press belongs to frame 5 and must not come along with the two events of frame 2.
    EXPECT_FALSE(engine::Input::GetMouseButton(0));
    script->RunDue(5);
    engine::Input::BeginFrame(1.0f / 60);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    EXPECT_TRUE(script->Done());
    engine::Input::Reset();
}

}  // namespace
}  // namespace matchtest
