/*
 * Fixes the edge behaviour of the scalar helpers, vectors and colours with tables and single
 * values: ties, clamping, wrap-around, zero lengths and out-of-range input. The tests share no
 * state and can run in any order.
 */
#include "engine/Mathf.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

// A tie goes to the even neighbour: 2.5 lies between 2 and 3 and gives 2, while 3.5 gives 4.
// Negative values mirror this.
TEST(MathfTest, RoundToIntSendsHalvesToEven) {
    struct Case {
        float in;
        int out;
    };
    // 0.49999997 is the largest float below one half. Adding 0.5 and taking the floor would give
    // 1, because the sum itself rounds up to 1.0, so this row rules out that shortcut.
    const Case cases[] = {{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {-3.5f, -4},   {0.5f, 0}, {1.5f, 2},  {-0.5f, 0},
                          {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {1.49999f, 1}, {7.0f, 7}, {-7.0f, -7},
                          // Around 2^23, where every float becomes whole.
                          {8388607.5f, 8388608}, {8388606.5f, 8388606}, {-8388607.5f, -8388608},
                          {8388608.0f, 8388608}, {8388609.0f, 8388609}, {-8388609.0f, -8388609},
                          {0.49999997f, 0}, {-0.49999997f, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        // Round may return -0.0 for -0.5; that compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
}

TEST(MathfTest, RoundToIntSaturatesOutOfRangeAndNaN) {
    // 3e9 is above the largest 32-bit int, 2147483647. A plain cast of such a value, or of NaN, is
    // undefined in C++, so the range has to be tested before converting.
    EXPECT_EQ(Mathf::RoundToInt(3e9f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(-3e9f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathfTest, LerpAndInverseLerpClampButUnclampedDoesNot) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 30), 1);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 0), 0);
    // With equal ends the formula would divide zero by zero; the answer is 0, not NaN.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 5), 0);
    // A refund at half hit points: Lerp then round to even.
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Lerp(0, 5, 0.5f)), 2);
}

TEST(MathfTest, RepeatAndPingPongTable) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat wraps into one length, PingPong runs up and back over two. For t = 4 and length 3,
    // Repeat gives 4 - 3 = 1 and PingPong gives 6 - 4 = 2. Negative t wraps upwards: -1 becomes 2
    // for Repeat, and 5 within the double length, so 6 - 5 = 1, for PingPong.
    const Case cases[] = {{0, 3, 0, 0},  {1, 3, 1, 1},          {3, 3, 0, 3}, {4, 3, 1, 2},
                          {-1, 3, 2, 1}, {7.5f, 3, 1.5f, 1.5f}, {6, 3, 0, 0}, {-4, 3, 2, 2}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t;
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t;
    }
    // A zero length gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::Repeat(5, 0), 0);
}

TEST(MathfTest, AnglesAndSmallHelpers) {
    // The short way round: 350 - 10 = 340, less a full turn is -20. An exact half turn comes out
    // as +180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 180), 180);
    // The result is not wrapped: 350 plus half of the 20-degree difference is 360, not 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // Only 1 is left to go, so the step of 3 stops at the target.
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(Mathf::Sign(0), 1);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_FLOAT_EQ(180 * Mathf::Deg2Rad, Mathf::PI);
}

TEST(MathfTest, VectorsMeasureAndNormalise) {
    Vector2 v(3, 4);
    EXPECT_FLOAT_EQ(v.magnitude(), 5);
    EXPECT_EQ(v.normalized(), Vector2(0.6f, 0.8f));
    // A zero vector has no direction; it stays zero instead of being divided by its length.
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
    EXPECT_FLOAT_EQ(Vector2::Dot({1, 2}, {3, 4}), 11);
    EXPECT_FLOAT_EQ(Vector2::Angle({1, 0}, {0, 1}), 90);
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 2), Vector2(10, 20));
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {10, 0}, 4), Vector2(4, 0));

    Vector3 w = Vector3(Vector2(1, 2), -3);
    EXPECT_EQ(w, Vector3(1, 2, -3));
    EXPECT_EQ(w + Vector3(1, 1, 1), Vector3(2, 3, -2));
    EXPECT_EQ(2 * w, Vector3(2, 4, -6));
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3(0, 3, 4).normalized().magnitude(), 1);
}

TEST(MathfTest, HsvRoundTripsAndKnownHues) {
    // The greys and black have no hue of their own, and black has no saturation either, yet they
    // must come back unchanged.
    const Color colours[] = {{1, 0, 0},          {0, 1, 0},          {0, 0, 1},          {1, 1, 0},
                             {0.2f, 0.4f, 0.6f}, {0.9f, 0.1f, 0.5f}, {0.5f, 0.5f, 0.5f}, {0, 0, 0}};
    for (const Color& c : colours) {
        float h, s, v;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_GE(h, 0);
        // Hue 1 would be red again, so the range stops short of it and red has the single hue 0.
        EXPECT_LT(h, 1);
        Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.r, 1e-5f);
        EXPECT_NEAR(back.g, c.g, 1e-5f);
        EXPECT_NEAR(back.b, c.b, 1e-5f);
    }
    float h, s, v;
    Color::RGBToHSV({0, 0, 1}, h, s, v);
    EXPECT_FLOAT_EQ(h, 2.0f / 3.0f);
    Color::RGBToHSV({1, 0, 1}, h, s, v);
    // Magenta lies at 300 of 360 degrees, which is 5/6.
    EXPECT_FLOAT_EQ(h, 5.0f / 6.0f);
    EXPECT_EQ(Color::HSVToRGB(1.25f, 1, 1), Color::HSVToRGB(0.25f, 1, 1));
}

TEST(MathfTest, ColoursDefaultToTransparentBlackAndConvertToBytes) {
    EXPECT_EQ(Color(), Color(0, 0, 0, 0));
    // Channels are clamped to 0..1 first, so -1 gives 0 and 2 gives 255. 0.5 gives 127.5, which
    // becomes 128.
    EXPECT_EQ(Color32(Color(1, 0.5f, -1, 2)), Color32(255, 128, 0, 255));
    EXPECT_EQ(Color32(10, 20, 30, 40).ToColor(), Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace engine
