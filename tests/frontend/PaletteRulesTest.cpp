/*
 * Checks the registered palette table and the ways a colour is reached from it: by palette number,
 * by team number and by the local player's appearance. Most expected values are taken from the
 * table itself, so other colours pass as long as they keep the rules. The captured log is part of
 * the result, since a number within range must stay silent and one outside it must warn.
 */
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "PaletteFixture.h"
#include "arena/TeamsManager.h"
#include "core/Constants.h"
#include "core/Tools.h"

using namespace frontendtest;

namespace {

// Colours that went through HSV and back pick up rounding, so each channel, alpha included, may
// differ by just under 1e-5.
bool SameColour(const engine::Color& a, const engine::Color& b) {
    constexpr float e = 1e-5f;
    return std::abs(a.r - b.r) < e && std::abs(a.g - b.g) < e && std::abs(a.b - b.b) < e &&
           std::abs(a.a - b.a) < e;
}

bool HalfTurned(const engine::Color& turned, const engine::Color& original) {
    float h0, s0, v0, h1, s1, v1;
    engine::Color::RGBToHSV(original, h0, s0, v0);
    engine::Color::RGBToHSV(turned, h1, s1, v1);
    if (s0 < 1e-4f) return SameColour(turned, original);  // white and greys have no hue to turn
    // Hue lies on a circle of length 1, so the difference is wrapped before it is compared: 0.8
    // turned by half gives 0.3, and 0.3 - 0.8 = -0.5 wraps to 0.5.
    const float hueStep = engine::Mathf::Repeat(h1 - h0, 1);
    return std::abs(hueStep - 0.5f) < 1e-4f && std::abs(s1 - s0) < 1e-4f && std::abs(v1 - v0) < 1e-4f &&
           turned.a == original.a;
}

TEST_F(PaletteTest, TheTableCoversEveryNumberTheCodeUsesWithDistinctOpaqueTeamColours) {
    ASSERT_GE(int(colours().Players.size()), playerColours::MinimumPalettes);
    // A set drops duplicates, so it ends up as large as the table only if no two base colours are
    // equal.
    std::set<std::tuple<float, float, float>> bases;
    for (const ColourPalette& palette : colours().Players) {
        EXPECT_EQ(palette.BaseColour.a, 1);
        EXPECT_EQ(palette.HighLightColour.a, 1);
        bases.insert({palette.BaseColour.r, palette.BaseColour.g, palette.BaseColour.b});
    }
    EXPECT_EQ(bases.size(), colours().Players.size());
    EXPECT_EQ(colours().Universal.HighLightColour.a, 1);
    EXPECT_GT(colours().NotEnoughMoney.a, 0);
    EXPECT_EQ(playerColours::Neutral, Constants::NeutralPlayerColorPaletteIndex);
}

// Palette numbers: the table's own records, the universal palette, and new half-turned records
// of the table for negative numbers.
TEST_F(PaletteTest, PaletteNumbersFollowTheNumberingRules) {
    const int n = int(colours().Players.size());
    for (int index = 0; index < n; ++index)
        EXPECT_EQ(colours().GetPalette(index), colours().Players[std::size_t(index)]);
    EXPECT_EQ(colours().GetPalette(playerColours::UniversalIndex), colours().Universal);
    // Starts at 1 because -0 is 0, so entry 0 has no number for a half-turned record.
    for (int index = 1; index < n; ++index) {
        const ColourPalette& original = colours().Players[std::size_t(index)];
        const ColourPalette turned = colours().GetPalette(-index);
        EXPECT_TRUE(HalfTurned(turned.BaseColour, original.BaseColour)) << -index;
        EXPECT_TRUE(HalfTurned(turned.HighLightColour, original.HighLightColour)) << -index;
    }
    EXPECT_EQ(colours().GetPalette(-3), colours().GetPalette(-3));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(PaletteTest, NumbersBeyondTheTableGiveAnEmptyPaletteAndAWarning) {
    const int n = int(colours().Players.size());
    // With n entries the negative numbers end at -(n - 1), so -n is the first one out of range on
    // its side, as n is on the positive side.
    for (int index : {n, -n, 1000, 1002, -1001}) {
        EXPECT_EQ(colours().GetPalette(index), ColourPalette{}) << index;
        EXPECT_TRUE(log.Contains("No palette " + std::to_string(index), engine::LogLevel::Warning));
    }
}

TEST_F(PaletteTest, TheNeutralTeamIsGreyElevenAndUniversalBlocksTakeTheUniversalPalette) {
    TeamsManager& teams = Refs::Ref->Teams();
    teams.AddNeutralTeams();
    EXPECT_EQ(teams.GetTeamColour(Constants::NeutralPlayerNum), colours().GetPalette(playerColours::Neutral));
    EXPECT_EQ(teams.GetTeamColour(Constants::UniversalPlayerNum), colours().Universal);
    // Grey: no hue to speak of.
    float h, s, v;
    engine::Color::RGBToHSV(colours().GetPalette(playerColours::Neutral).BaseColour, h, s, v);
    EXPECT_LT(s, 0.15f);
}

TEST_F(PaletteTest, TheLocalPlayersColourComesFromItsAppearance) {
    // -2 means entry 2 with its hue turned by 0.5, so the expected colour is worked out from
    // Players[2].
    Refs::Ref->LocalAppearance.Colour = -2;
    EXPECT_TRUE(SameColour(Refs::Ref->CurrentLocalColor().BaseColour,
                           Tools::CycleAColour(colours().Players[2].BaseColour, 0.5f)));
}

}  // namespace
