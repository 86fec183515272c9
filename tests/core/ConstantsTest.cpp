/*
 * Guards constants against accidental change. Relations between constants are checked while
 * compiling, so breaking one stops the build, whereas texts, tuning numbers, opcodes and start
 * settings are compared with literals when the tests run. Whoever changes one of the listed values
 * on purpose has to change it here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/Constants.h"

namespace {

// Relations between constants that other code relies on.
static_assert(Constants::RowsOfEnergyStorage * Constants::ColumnsOfEnergyStorage ==
              Constants::MaxEnergyBankAmount);
static_assert(Constants::DefaultRightSpawnPos == Coord(14, 5));
// Mirroring the left spawn must land exactly on the right one at 14, 5, so moving one spawn or the
// mirror line alone does not compile.
static_assert(Constants::DefaultLeftSpawnPos.GetMirrorX(Constants::XMirrorPos, true) ==
              Constants::DefaultRightSpawnPos);
// The cost is the ratio of the two speeds, so a ball moving twice as fast in a pipe would have to
// cost half. Changing either speed means changing the cost with it.
static_assert(Constants::EnergyBallPathCostInPipe ==
              Constants::EnergyBallMaxSpeed / Constants::EnergyBallPipeSpeed);
static_assert(Constants::RightPan == Constants::PanAmount && Constants::LeftPan == -Constants::PanAmount);

TEST(ConstantsTest, NamesAndKeysAreTheStoredTexts) {
    struct Case {
        const std::string& actual;
        const char* expected;
    };
    const Case cases[] = {
        {Constants::SceneName_Arena, "Room_Arena_Protolike"},
        {Constants::SceneName_MainMenu, "KruvMenu"},
        {Constants::SceneName_MapMaker, "MapEditor"},
        {Constants::PPAllControls, "allcontrols"},
        {Constants::PPLanguage, "language"},
        {Constants::PPMyColour, "MyColour"},
        {Constants::ReplaysDirectoryName, "Replays"},
        {Constants::MapsDirectoryName, "CustomMaps"},
        {Constants::PreviewImgAddendum, "MAPPREVIEWIMG"},
        {Constants::DefaultName, "Zaptortron"},
        {Constants::EventAttribute_controls, "controls"},
        {Constants::GSMatchShortCode_customonevone, "customonevone24"},
        {Constants::GSMatchShortCode_externalmulticustommatch, "externalmulticustommatch"},
        {Constants::GSPaletteKey, "paletteindex"},
        {Constants::GSExtraKey, "zaptorvexaextra"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(ConstantsTest, TuningSample) {
    struct Case {
        float actual;
        float expected;
    };
    const Case cases[] = {
        {Constants::HP_Base, 32},
        {Constants::HP_StrongWall, 40},
        {Constants::ZaptorDPS_Mega, 4},
        {Constants::AIMoveTime, 0.12f},
        {Constants::TraversalCostMyBlock, 100},
        {Constants::SlowMoTimeScale, 0.3f},
        {Constants::DemoTime, 60},
        {Constants::DefaultCameraSize, 6.133f},
        {Constants::ElevatedBlockZpos, 0.057f},
        {Constants::FloorZpos, 5.5f},
        {Constants::ExZRetractTime, 30},
        {Constants::ShopEballInterval, 0.035f},
        {Constants::MenuMoveAgainTime, 0.18f},
    };
    // Compared exactly and without a tolerance, which works because both sides are the same number
    // rounded to float in the same way.
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
    EXPECT_EQ(Constants::Price_Zaptor, 5);
    EXPECT_EQ(Constants::UniversalPlayerNum, 1001);
    EXPECT_EQ(Constants::Version, 24);
}

TEST(ConstantsTest, OpCodesSkipTwelveAndLobbyStartsAtOneHundred) {
    const int match[] = {
        Constants::Opcode_Move,         Constants::Opcode_Buy,         Constants::Opcode_Place,
        Constants::Opcode_Pickup,       Constants::Opcode_BlockSplode, Constants::Opcode_VexaSplode,
        Constants::Opcode_Sell,         Constants::Opcode_ZaptorOn,    Constants::Opcode_ZaptorOff,
        Constants::Opcode_AnotherRound, Constants::Opcode_Appearance,  Constants::Opcode_Rotate,
        Constants::Opcode_StackSplode};
    // The numbers jump from 11 to 13, so the twelfth entry, Opcode_Rotate, is 13 and
    // Opcode_StackSplode is 14.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14};
    // The loop is bounded by the first array alone, so the second needs at least as many entries.
    // Add to both together.
    for (std::size_t i = 0; i < std::size(match); ++i) EXPECT_EQ(match[i], expected[i]);
    EXPECT_EQ(Constants::Opcode_Typing, 100);
    EXPECT_EQ(Constants::Opcode_IGotMatchData, 107);
}

// These are read without being set first, so the test relies on nothing earlier in the same
// process having changed them.
TEST(ConstantsTest, StartSettings) {
    EXPECT_FALSE(Constants::TutorialDone);
    EXPECT_EQ(Constants::Language, Languages::English);
    EXPECT_EQ(Constants::LocalControlScheme, ControlSchemes::FreeMove);
    EXPECT_FALSE(Constants::DemoBuild);
    EXPECT_FALSE(Constants::NewDemoBuild);
    EXPECT_TRUE(Constants::BlockStacksExsplode);
    EXPECT_TRUE(Constants::MegaZaptors);
    EXPECT_FALSE(Constants::FriendlyBlockFire);
    EXPECT_FALSE(Constants::CursorReflect);
}

}  // namespace
