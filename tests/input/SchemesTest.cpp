// The eight in-game schemes, driven call by call against a fake player.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "InputFixture.h"
#include "input/ButtonSchemes.h"
#include "input/ControlSchemeFactory.h"
#include "input/WalkSchemes.h"

namespace input_testing {
namespace {

// Checks what each in-game scheme makes of a sequence of calls. Most checks are table rows whose
// steps are short texts: Run turns each into a scheme call or a change of the fake player, and the
// player's recorded moves, turns and actions are compared with the expected list. Separate tests
// cover free movement, a destroyed player and the factory's choice of class. Parse reads the
// direction word of a step and takes any other text as Up, including the empty one of a step
// without a direction.
Direction Parse(const std::string& name) {
    if (name == "Down") return Direction::Down;
    if (name == "Left") return Direction::Left;
    if (name == "Right") return Direction::Right;
    return Direction::Up;
}

// Each step is a call on the scheme ("AxisOne Right", "Press", "Release", "HoldPress",
// "HoldRelease", "AxisTwo Left", "AxisThree Left", "Stick Right", "Small Right") or a change of the
// player ("moving", "still", "free" for the frame after a step, "face Right", "holding").
struct SchemeCase {
    // Also becomes part of the GoogleTest name, so it has to be unique in the table and made of
    // letters and digits only.
    const char* name;
    ControlSchemes scheme;
    std::vector<std::string> steps;
    Journal expected;
    // Swaps the two hold states of SixButton: with it on, directions turn while hold is up and
    // step while it is down.
    bool invertHold = false;
    // Matters when a Pokemon walk is reversed. With it on, the player gets a LocalTurn and stops;
    // with it off, it turns and steps on in the same call.
    bool stopOnReverse = false;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SchemeCase.
// Without it a failing row would be printed as raw bytes.
void PrintTo(const SchemeCase& c, std::ostream* os) {
    *os << c.name;
}

class SchemeTableTest : public InputTest, public ::testing::WithParamInterface<SchemeCase> {
protected:
    // Plays the steps one after another without running a frame. The fake player does not turn or
    // start moving by itself, so a row has to say "face Right" or "moving" where a real player
    // would have changed. An unknown verb fails and leaves this function only; the caller still
    // compares the journal.
    void Run(const SchemeCase& c) {
        // Both settings are written for every row, so a row that turns one on does not affect the
        // rows after it.
        Constants::SetControlBool(ControlPrefs::InvertHold, c.invertHold);
        Constants::SetControlBool(ControlPrefs::StopOnReverse, c.stopOnReverse);
        FakePlayer* me = MakePlayer();
        // The class comes from the row, not from Constants::LocalControlScheme.
        me->scheme = ControlSchemeFactory::MakeScheme(c.scheme, engine::Handle<PlayerBase>(me));
        ControlScheme& scheme = *me->scheme;
        for (const std::string& step : c.steps) {
            std::istringstream words(step);
            std::string verb, arg;
            words >> verb >> arg;
            const Direction dir = Parse(arg);
            if (verb == "AxisOne")
                scheme.AxisOne(dir);
            else if (verb == "AxisTwo")
                scheme.AxisTwo(dir);
            else if (verb == "AxisThree")
                scheme.AxisThree(dir);
            else if (verb == "Stick")
                scheme.AxisOneStick(dir);
            else if (verb == "Small")
                scheme.SmallAxis(dir);
            else if (verb == "Press")
                scheme.ActionPressed();
            else if (verb == "Release")
                scheme.ActionReleased();
            else if (verb == "HoldPress")
                scheme.HoldPressed();
            else if (verb == "HoldRelease")
                scheme.HoldReleased();
            else if (verb == "moving")
                me->moving = true;
            else if (verb == "still")
                me->moving = me->firstFreeFrame = false;
            else if (verb == "free")
                me->firstFreeFrame = true;
            else if (verb == "face")
                me->facing = dir;
            else if (verb == "holding")
                me->holding = true;
            else
                FAIL() << "unknown step " << step;
        }
    }
};

// The whole journal is compared, so an extra call fails as well, and an empty list means that the
// scheme must do nothing.
TEST_P(SchemeTableTest, TurnsCallsIntoMovesTurnsAndActions) {
    Run(GetParam());
    EXPECT_EQ(Take(), GetParam().expected);
}

using S = ControlSchemes;
// The player starts facing Up. In the first row Right therefore turns it, the second Right is
// dropped while it moves, and the third, now facing Right and still, steps. Advanced acts on the
// press with empty hands, but when holding it waits for the release, and directions in between
// turn in place. Nine gives two actions for three presses, because the second press came before a
// release. In the Pokemon rows "free" lets one call both turn a corner and step.
const SchemeCase kCases[] = {
    {"ClassicTurnsThenWaitsThenSteps",
     S::Classic5Button,
     {"AxisOne Right", "face Right", "moving", "AxisOne Right", "still", "AxisOne Right"},
     {"LocalTurn Right", "LocalMove Right"}},
    {"ClassicActs", S::Classic5Button, {"Press", "Release"}, {"Action"}},
    {"AdvancedBuysOnPressWithEmptyHands", S::Advanced5Button, {"Press", "Release"}, {"Action"}},
    {"AdvancedPlacesOnReleaseWhenHolding", S::Advanced5Button, {"holding", "Press", "Release"}, {"Action"}},
    {"AdvancedTurnsInPlaceWhileActionHeld",
     S::Advanced5Button,
     {"holding", "Press", "AxisOne Right", "Release", "AxisOne Right"},
     {"ActualTurn Right tell", "Action", "LocalMove Right"}},
    {"AdvancedIgnoresDirectionsWhileMoving", S::Advanced5Button, {"moving", "AxisOne Left"}, {}},
    {"SixStepsAndTurnsWithHold",
     S::SixButton,
     {"AxisOne Left", "HoldPress", "AxisOne Left", "HoldRelease", "AxisOne Down", "Press"},
     {"LocalMove Left", "ActualTurn Left tell", "LocalMove Down", "Action"}},
    {"SixInvertedTurnsWithoutHold",
     S::SixButton,
     {"AxisOne Left", "HoldPress", "AxisOne Left"},
     {"ActualTurn Left tell", "LocalMove Left"},
     true},
    {"NineActsOnceUntilReleased",
     S::NineButton,
     {"Press", "Press", "Release", "Press"},
     {"Action", "Action"}},
    {"NineTurnsMidStepButStepsOnlyWhenStill",
     S::NineButton,
     {"moving", "AxisOne Up", "AxisTwo Left", "still", "AxisOne Up"},
     {"ActualTurn Left tell", "LocalMove Up"}},
    {"EightFaceButtonTurnsAndActsMidStep",
     S::EightButton,
     {"moving", "AxisThree Left", "Press", "AxisOne Left"},
     {"ActualTurn Left tell", "Action"}},
    {"EightSecondKeysTurnAndAct",
     S::EightButton,
     {"AxisTwo Down", "AxisOne Down"},
     {"ActualTurn Down tell", "Action", "LocalMove Down"}},
    {"PokemonTurnsThenSteps",
     S::Pokemon,
     {"AxisOne Right", "face Right", "AxisOne Right"},
     {"LocalTurn Right", "LocalMove Right"}},
    {"PokemonTurnsCornersWithoutWaitAsAStepEnds",
     S::Pokemon,
     {"moving", "AxisOne Right", "still", "free", "AxisOne Right"},
     {"ActualTurn Right quiet", "LocalMove Right"}},
    {"PokemonWalksOnWithoutTurning", S::Pokemon, {"free", "AxisOne Up"}, {"LocalMove Up"}},
    {"PokemonStopsOnReverse", S::Pokemon, {"free", "AxisOne Down"}, {"LocalTurn Down"}, false, true},
    {"PokemonReverseWalksOnWithoutStopOnReverse",
     S::Pokemon,
     {"free", "AxisOne Down"},
     {"ActualTurn Down quiet", "LocalMove Down"}},
    {"AnalogFullPushTurnsAndSteps",
     S::Analog,
     {"Stick Right"},
     {"ActualTurn Right quiet", "LocalMove Right"}},
    {"AnalogSlightPushOnlyTurns",
     S::Analog,
     {"Small Right", "moving", "Small Left", "Stick Left"},
     {"ActualTurn Right tell"}},
    {"AnalogKeysWalkAsPokemon", S::Analog, {"AxisOne Right", "Press"}, {"LocalTurn Right", "Action"}},
    {"FreeMoveIgnoresStepsAndActs",
     S::FreeMove,
     {"AxisOne Right", "Stick Right", "AxisTwo Left", "Press"},
     {"Action"}},
};

// The lambda names each test after its row, so a single row can be picked with a test filter. The
// rows are defined above in the same source, so they are ready when the suite is registered.
INSTANTIATE_TEST_SUITE_P(Schemes, SchemeTableTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class SchemeTest : public InputTest {};

TEST_F(SchemeTest, FreeMovePassesTheStickOnUnchanged) {
    FakePlayer* me = MakePlayer();
    FreeMoveScheme scheme{engine::Handle<PlayerBase>(me)};
    // The stick (0.6, 0.8) has length 1 while the magnitude passed is 0.5, so the check would
    // notice a scheme that worked the magnitude out again. Nothing is calculated, which is why
    // exact comparison holds.
    scheme.FreeAxis({0.6f, 0.8f}, 0.5f, 0.1f, 0.2f, 0.9f);
    EXPECT_EQ(Take(), Journal{"MoveFree"});
    EXPECT_EQ(me->lastFree.stick, engine::Vector2(0.6f, 0.8f));
    EXPECT_EQ(me->lastFree.magnitude, 0.5f);
    EXPECT_EQ(me->lastFree.turnthresh, 0.1f);
    EXPECT_EQ(me->lastFree.movemin, 0.2f);
    EXPECT_EQ(me->lastFree.movemax, 0.9f);
}

// The test owns the scheme, so it outlives the player. Its handle then leads to no player, and a
// direction, a press and a release all have to pass without effect.
TEST_F(SchemeTest, AGonePlayerIgnoresEveryCall) {
    FakePlayer* me = MakePlayer();
    auto scheme =
        ControlSchemeFactory::MakeScheme(ControlSchemes::Advanced5Button, engine::Handle<PlayerBase>(me));
    world.Destroy(me->gameObject());
    Frame();
    scheme->AxisOne(Direction::Left);
    scheme->ActionPressed();
    scheme->ActionReleased();
    EXPECT_TRUE(Take().empty());
}

// The setting counts only for a person at this machine. Remote and computer players get
// Classic5Button even though NineButton is set.
TEST_F(SchemeTest, OnlyLocalPeopleGetTheSettingsScheme) {
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    FakePlayer* person = MakePlayer("person");
    FakePlayer* remote = MakePlayer("remote");
    remote->remote = true;
    FakePlayer* computer = MakePlayer("computer");
    computer->computer = true;
    EXPECT_NE(dynamic_cast<NineButton*>(ControlSchemeFactory::GetScheme(*person).get()), nullptr);
    EXPECT_NE(dynamic_cast<Classic5Button*>(ControlSchemeFactory::GetScheme(*remote).get()), nullptr);
    EXPECT_NE(dynamic_cast<Classic5Button*>(ControlSchemeFactory::GetScheme(*computer).get()), nullptr);

    // The value 12 is outside the eight schemes, and even a local person then falls back to
    // Classic5Button instead of getting no scheme.
    Constants::LocalControlScheme = static_cast<ControlSchemes>(12);
    EXPECT_NE(dynamic_cast<Classic5Button*>(ControlSchemeFactory::GetScheme(*person).get()), nullptr);
}

// A dynamic_cast also accepts a derived class, so a line proves the named class or one built on
// it. The temporary scheme lives until the end of its full expression, long enough for the cast.
TEST_F(SchemeTest, EverySettingMakesItsOwnClass) {
    FakePlayer* me = MakePlayer();
    const engine::Handle<PlayerBase> h(me);
    using F = ControlSchemeFactory;
    EXPECT_NE(dynamic_cast<Classic5Button*>(F::MakeScheme(S::Classic5Button, h).get()), nullptr);
    EXPECT_NE(dynamic_cast<Advanced5Button*>(F::MakeScheme(S::Advanced5Button, h).get()), nullptr);
    EXPECT_NE(dynamic_cast<SixButton*>(F::MakeScheme(S::SixButton, h).get()), nullptr);
    EXPECT_NE(dynamic_cast<NineButton*>(F::MakeScheme(S::NineButton, h).get()), nullptr);
    EXPECT_NE(dynamic_cast<Pokemon*>(F::MakeScheme(S::Pokemon, h).get()), nullptr);
    EXPECT_NE(dynamic_cast<Analog*>(F::MakeScheme(S::Analog, h).get()), nullptr);
    EXPECT_NE(dynamic_cast<EightButton*>(F::MakeScheme(S::EightButton, h).get()), nullptr);
    EXPECT_NE(dynamic_cast<FreeMoveScheme*>(F::MakeScheme(S::FreeMove, h).get()), nullptr);
}

}  // namespace
}  // namespace input_testing
