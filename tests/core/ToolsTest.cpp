/*
 * Checks the colour, angle and text helpers of Tools, the weighted Chooser and the random
 * identifier generator. The helpers are called with plain values, and computed floats are compared
 * with a small tolerance. The random tests seed the engine's numbers first, so their outcome is
 * repeatable, and the last one compares the simulation's stream before and after to show that
 * making an identifier leaves it alone.
 */
#include "core/Tools.h"

#include <gtest/gtest.h>

#include "core/Chooser.h"
#include "core/RandomStringGenerator.h"
#include "engine/Random.h"

using engine::Color;

namespace {
// Gives only the hue, from 0 to 1. Pass saturated colours, as a grey has no meaningful hue.
float HueOf(Color c) {
    float h, s, v;
    Color::RGBToHSV(c, h, s, v);
    return h;
}
}  // namespace

TEST(Tools, HueShiftsWrapOrBounceAndKeepAlpha) {
    const Color red{1, 0, 0, 0.5f};
    const Color cycled = Tools::CycleAColour(red, 1.25f);
    // Red has hue 0, and 1.25 wraps round to 0.25.
    EXPECT_NEAR(HueOf(cycled), 0.25f, 1e-5f);
    EXPECT_EQ(cycled.a, 0.5f);
    const Color hue09 = Color::HSVToRGB(0.9f, 1, 1);
    // Both start at 0.9 and add 0.3, which makes 1.2. OffsetHue bounces back from 1 to 0.8, while
    // CycleAColour wraps to 0.2.
    EXPECT_NEAR(HueOf(Tools::OffsetHue(hue09, 0.3f)), 0.8f, 1e-5f);
    EXPECT_NEAR(HueOf(Tools::CycleAColour(hue09, 0.3f)), 0.2f, 1e-5f);
    const Color darker = Tools::Darken(Color(0.5f, 0.5f, 0.5f, 1), 0.25f);
    // The amount is subtracted and not multiplied: 0.5 - 0.25 = 0.25, where scaling by 0.75 would
    // give 0.375.
    EXPECT_NEAR(darker.r, 0.25f, 1e-5f);
    EXPECT_EQ(Tools::colorfromalpha(red, 0.1f).a, 0.1f);
}

TEST(Tools, RichTextColourTags) {
    EXPECT_EQ(Tools::ColorAStringForUI(Color(1, 1, 1, 1), "ok"), "<color=#FFFFFFFF>ok</color>");
    EXPECT_EQ(Tools::colorfloatToHexString(0), "00");
    EXPECT_EQ(Tools::colorfloatToHexString(0.5f), "80");  // 127.5 rounds to the even 128
    // Small values keep their leading zero, since the tag needs two digits for each channel.
    EXPECT_EQ(Tools::colorfloatToHexString(10.0f / 255), "0A");
    EXPECT_EQ(Tools::ColorToHexForUIText(Color(1, 0, 0, 0)), "#FF000000");
}

TEST(Tools, SticksAndAngles) {
    const float downOrFull[] = {270, 0};
    EXPECT_EQ(Tools::SnapVecToAngle({0, -1}, downOrFull), 0);  // -90 is 360 away from 270
    const float rightOrUp[] = {0, 90};
    EXPECT_EQ(Tools::SnapVecToAngle({1, 1}, rightOrUp), 0);  // a tie goes to the first
    // With no angles to choose from the result is 0.
    EXPECT_EQ(Tools::SnapVecToAngle({-1, 0.1f}, {}), 0);

    const engine::Vector2 diagonal = Tools::MapSquareToCircle(1, 1);
    // The corner of the square is about 1.41 long and is pulled back to length 1. A point on an
    // axis, as below, keeps its length.
    EXPECT_NEAR(diagonal.magnitude(), 1, 1e-6f);
    EXPECT_NEAR(diagonal.x, diagonal.y, 1e-6f);
    EXPECT_EQ(Tools::MapSquareToCircle(0.5f, 0), engine::Vector2(0.5f, 0));
    EXPECT_EQ(Tools::MapSquareToCircle(0, 0), engine::Vector2(0, 0));

    struct Case {
        float x, y;
        Direction dir;
    };
    // The longer axis decides. On a tie the vertical one wins, so (1, 1) is Up and (1, -1) is
    // Down, unlike StickInput, where ties go to the horizontal axis. No movement also reads as Up.
    for (const Case& c :
         {Case{-2, 1, Direction::Left}, Case{2, -1, Direction::Right}, Case{1, -1, Direction::Down},
          Case{1, 1, Direction::Up}, Case{0, 0, Direction::Up}, Case{0.1f, -3, Direction::Down}})
        EXPECT_EQ(Tools::WhichDirIsVec2Going(c.x, c.y), c.dir) << c.x << "," << c.y;

    const engine::Vector2 up = Tools::NormalVectorFromAngle(90);
    EXPECT_NEAR(up.x, 0, 1e-6f);
    EXPECT_NEAR(up.y, 1, 1e-6f);
}

TEST(Tools, CurveTextsAndEnumNames) {
    EXPECT_EQ(Tools::Curve(0), 0);
    EXPECT_EQ(Tools::Curve(1), 1);
    EXPECT_EQ(Tools::Curve(0.5f), 0.5f);
    // Input above 1 is held at 1.
    EXPECT_EQ(Tools::Curve(2), 1);
    EXPECT_EQ(Tools::TruncateString("abcdef", 3), "abc");
    EXPECT_EQ(Tools::TruncateString("abcdef", 6), "abcdef");
    // The limit counts bytes. The last letter takes two, so cutting at 4 would split it, and the
    // whole letter is dropped.
    EXPECT_EQ(Tools::TruncateString("caf\xC3\xA9", 4), "caf") << "never half a character";
    EXPECT_EQ(Tools::EnumToStringArray<Direction>(),
              (std::vector<std::string>{"Up", "Down", "Left", "Right"}));
    EXPECT_EQ(Tools::EnumToStringArray<Things>().at(17), "IndieShop");
}

TEST(Chooser, RunningSumsAndWeights) {
    engine::Random::InitState(3);
    std::vector<Choice> once{{10, 1}, {20, 0}, {30, 3}};
    Chooser::Choose(once);
    // Choose overwrites the weights with running sums: 1, then 1 + 0 = 1, then 1 + 3 = 4. A list
    // can't be used twice, which is why the loop below builds a new one each time.
    EXPECT_EQ(once[0].Chances, 1);
    EXPECT_EQ(once[1].Chances, 1);
    EXPECT_EQ(once[2].Chances, 4);

    int firsts = 0, thirds = 0;
    for (int i = 0; i < 400; ++i) {
        std::vector<Choice> choices{{10, 1}, {20, 0}, {30, 3}};
        const int picked = Chooser::Choose(choices);
        // A weight of 0 adds nothing to the sum, so no draw may land on 20.
        ASSERT_NE(picked, 20);
        (picked == 10 ? firsts : thirds)++;
    }
    // Weights 1 and 3 give about 100 and 300 picks out of 400. The bounds are loose enough for
    // chance but would fail on equal odds.
    EXPECT_GT(firsts, 50);
    EXPECT_GT(thirds, 3 * firsts / 2);
    std::vector<Choice> none{{4, 0}};
    // When all weights are 0 the answer is 0, not the value of the only choice, 4.
    EXPECT_EQ(Chooser::Choose(none), 0);
}

TEST(RandomStringGenerator, LengthAndAlphabet) {
    EXPECT_EQ(RandomStringGenerator::AvailableChars.size(), 62u);
    EXPECT_EQ(RandomStringGenerator::GenerateRandomString(0), "");
    const std::string id = RandomStringGenerator::GenerateRandomString(16);
    ASSERT_EQ(id.size(), 16u);
    for (char c : id) EXPECT_NE(RandomStringGenerator::AvailableChars.find(c), std::string_view::npos);
    // Identifiers never draw on the simulation's numbers.
    engine::Random::InitState(5);
    // This is a copy of the whole stream state, so even a single draw would make the comparison
    // fail.
    const engine::RandomStream before = engine::Random::Sim();
    RandomStringGenerator::GenerateRandomString(8);
    EXPECT_EQ(engine::Random::Sim(), before);
}
