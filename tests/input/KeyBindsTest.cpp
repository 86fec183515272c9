// Bound controls, their names and the key binds of inputs 1 and 2.

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "input/BoundControls.h"
#include "input/KeyBinds.h"
#include "input/tweak/ControlsMenu.h"

namespace input_testing {
namespace {

using B = BoundControls;

// Checks the conversions between directions, bound controls and their labels, and then the key
// tables behind inputs 1 and 2. There are two tables: fixed defaults and a working copy that
// rebinding edits and BoundKey reads, with ResetKeyBinds bringing the defaults back. Labels depend
// on the static Constants::Language, so tests that compare texts set it first.
TEST(BoundControlsTest, DirectionControlsMapBothWays) {
    const std::pair<B, Direction> pairs[] = {{B::Up, Direction::Up},
                                             {B::Down, Direction::Down},
                                             {B::Right, Direction::Right},
                                             {B::Left, Direction::Left}};
    for (auto [control, dir] : pairs) {
        EXPECT_EQ(BoundControlTools::BoundControlToDirection(control), dir);
        EXPECT_EQ(BoundControlTools::DirectionToControl(dir), control);
    }
    EXPECT_EQ(BoundControlTools::DirectionToSecondControl(Direction::Left), B::Left2);
    EXPECT_EQ(BoundControlTools::DirectionToSecondControl(Direction::Up), B::Up2);
}

// The second set of direction controls is labelled as turning, so Up2 reads "Turn Up" where Up
// reads "Up".
TEST(BoundControlsTest, NamesComeFromTheTexts) {
    Constants::Language = Languages::English;
    const std::pair<B, const char*> names[] = {
        {B::Up, "Up"},       {B::Right, "Right"},     {B::Action, "Action"},     {B::Hold, "Hold"},
        {B::Up2, "Turn Up"}, {B::Down2, "Turn Down"}, {B::Right2, "Turn Right"}, {B::Left2, "Turn Left"},
    };
    for (auto [control, name] : names) EXPECT_EQ(BoundControlTools::ControlToString(control), name);
}

// The values 8 and -1 lie just outside the eight schemes on either side. Both give an empty label
// instead of reaching past the texts.
TEST(BoundControlsTest, SchemeNamesComeFromTheTextsAndAValueOutsideTheSchemesHasNone) {
    Constants::Language = Languages::English;
    using S = ControlSchemes;
    const std::pair<S, const char*> names[] = {
        {S::Classic5Button, "Classic"}, {S::Advanced5Button, "Advanced"}, {S::SixButton, "Six buttons"},
        {S::NineButton, "Nine buttons"}, {S::Pokemon, "Step by step"},     {S::Analog, "Analog"},
        {S::EightButton, "Eight buttons"}, {S::FreeMove, "Free move"},     {static_cast<S>(8), ""},
        {static_cast<S>(-1), ""},
    };
    for (auto [scheme, name] : names) EXPECT_EQ(SwitchControlScheme::Label(scheme), name) << static_cast<int>(scheme);
    Constants::Language = Languages::French;
    EXPECT_EQ(SwitchControlScheme::Label(S::Classic5Button), "Classique");
    // The language is shared by all tests in the program, so it is put back. A failed EXPECT does
    // not end the test, so this line runs even then.
    Constants::Language = Languages::English;
}

class KeyBindsTest : public InputTest {};

// Compares plain numbers, not enumerator names, so renumbering a control or a key fails here even
// when every name still matches. Comparing vectors checks the order of the binds as well.
TEST_F(KeyBindsTest, DefaultsHoldTheStoredKeyNumbersInBindOrder) {
    const auto codes = [](int input) {
        std::vector<std::pair<int, int>> out;
        for (const auto& [control, key] : KeyBindTables::DefaultKeyBinds().at(input).MyMapping)
            out.push_back({static_cast<int>(control), static_cast<int>(key)});
        return out;
    };
    // The first number is the control and the second the key: {0, 119} is Up on W. Controls 0 to 3
    // are Up, Down, Right and Left, 4 is the action, 5 is hold, and 6 to 9 are the turning keys in
    // the same direction order.
    const std::vector<std::pair<int, int>> one = {{0, 119}, {1, 115}, {2, 100}, {3, 97},  {4, 32},
                                                  {5, 98},  {6, 105}, {7, 107}, {8, 108}, {9, 106}};
    const std::vector<std::pair<int, int>> two = {{0, 273}, {1, 274}, {2, 275}, {3, 276}, {4, 13},
                                                  {5, 303}, {6, 264}, {7, 261}, {8, 262}, {9, 260}};
    EXPECT_EQ(codes(1), one);
    EXPECT_EQ(codes(2), two);
    std::vector<int> inputs;
    for (const auto& [input, mapping] : KeyBindTables::DefaultKeyBinds()) inputs.push_back(input);
    EXPECT_EQ(inputs, (std::vector<int>{1, 2}));
}

// The edit goes straight into the working table, so BoundKey sees E at once while the default
// entry still says W.
TEST_F(KeyBindsTest, RebindingChangesTheWorkingCopyOnlyUntilReset) {
    KeyBindTables::KeyBinds()[1].MyMapping[B::Up] = engine::KeyCode::E;
    EXPECT_EQ(KeyBindTables::BoundKey(1, B::Up), engine::KeyCode::E);
    EXPECT_EQ(KeyBindTables::DefaultKeyBinds().at(1).Key(B::Up), engine::KeyCode::W);
    KeyBindTables::ResetKeyBinds();
    EXPECT_EQ(KeyBindTables::BoundKey(1, B::Up), engine::KeyCode::W);
}

// Both an input without a table and a mapping without entries answer None instead of failing, so a
// caller may ask for any input number.
TEST_F(KeyBindsTest, AnInputWithoutBindsHasNoKeys) {
    EXPECT_EQ(KeyBindTables::BoundKey(3, B::Action), engine::KeyCode::None);
    EXPECT_EQ(PlayerControlMapping().Key(B::Action), engine::KeyCode::None);
}

}  // namespace
}  // namespace input_testing
