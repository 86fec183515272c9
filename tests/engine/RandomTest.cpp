/*
 * Checks seeded random streams: equal seeds give equal sequences, a pinned sequence stays put,
 * ranges hold their bounds, and the effects stream leaves the simulation stream alone. Most tests
 * build their own RandomStream from a fixed seed, so a failure repeats exactly; the last one goes
 * through the shared streams, which Random::InitState seeds.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

// The stream is taken by value, so drawing here does not advance the caller's copy.
std::vector<std::uint32_t> Draw(RandomStream stream, int n) {
    std::vector<std::uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(stream.NextUInt());
    return out;
}

TEST(RandomTest, SameSeedSameSequenceDifferentSeedDifferentSequence) {
    EXPECT_EQ(Draw(RandomStream(42), 20), Draw(RandomStream(42), 20));
    EXPECT_NE(Draw(RandomStream(42), 20), Draw(RandomStream(43), 20));

    RandomStream reseeded(7);
    reseeded.NextUInt();
    // Reseeding has to wipe out the draw just made, or the sequence would start one number late.
    reseeded.InitState(42);
    EXPECT_EQ(Draw(reseeded, 20), Draw(RandomStream(42), 20));
}

TEST(RandomTest, SequenceIsPinnedSoRecordingsReplayAcrossBuilds) {
    // Recorded matches and seeded headless runs depend on these exact numbers.
    RandomStream stream(12345);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(stream.Range(0, 100));
    EXPECT_EQ(rolls, (std::vector<int>{69, 16, 52, 60, 36, 62, 85, 95}));
}

TEST(RandomTest, IntRangeExcludesMaxAndReachesEveryOtherValue) {
    RandomStream stream(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int r = stream.Range(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 4);
        seen.insert(r);
    }
    // The values -3 to 3 make seven; 4 is excluded.
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(stream.Range(5, 5), 5);
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(stream.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // This span does not fit in an int, so a plain max - min would overflow.
        int wide = stream.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, FloatsStayInsideTheirInclusiveBounds) {
    RandomStream stream(2);
    for (int i = 0; i < 2000; ++i) {
        float v = stream.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        float r = stream.Range(0.6f, 2.0f);
        ASSERT_GE(r, 0.6f);
        ASSERT_LE(r, 2.0f);
        ASSERT_LE(stream.insideUnitCircle().sqrMagnitude(), 1.0f);
    }
    EXPECT_EQ(stream.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomTest, EffectsDrawingDoNotShiftTheSimulation) {
    Random::InitState(99);
    std::vector<int> quiet;
    for (int i = 0; i < 10; ++i) quiet.push_back(Random::Sim().Range(0, 1000));

    Random::InitState(99);
    std::vector<int> busy;
    for (int i = 0; i < 10; ++i) {
        // Drawn and thrown away between simulation draws; if both shared one state, busy would
        // differ from quiet.
        Random::Fx().insideUnitCircle();
        Random::Fx().value();
        busy.push_back(Random::Sim().Range(0, 1000));
    }
    EXPECT_EQ(quiet, busy);
    EXPECT_NE(Random::Sim(), Random::Fx());
}

}  // namespace
}  // namespace engine
