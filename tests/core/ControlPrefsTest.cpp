/*
 * Tests the control preference tables in Constants and the code that captures them as key and
 * value pairs and applies such pairs again. Numbers and on/off values live in separate tables that
 * share one range of keys, 0 to 20, and a third table maps a key to its type. The tables are
 * shared by the whole process, so the fixture captures the current values before a test and
 * applies them again afterwards. Applying takes either typed pairs or JSON, skips pairs it cannot
 * use with a warning, and returns false if there were any.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/Constants.h"
#include "core/ControlPrefsStored.h"
#include "engine/Log.h"

namespace {

using P = ControlPrefs;
using Json = nlohmann::ordered_json;

// Puts every Current back as the process started, so tests do not leak into each other.
class ControlPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        floats_ = StoredControlPrefs::CaptureFloats();
        bools_ = StoredControlPrefs::CaptureBools();
    }
    // Restoring goes through the same apply functions that are under test. They keep a value as
    // stored even beyond its Max, so nothing is altered on the way back.
    void TearDown() override {
        StoredControlPrefs::ApplyFloats(floats_);
        StoredControlPrefs::ApplyBools(bools_);
    }

    // Returns the keys in the order the table is walked, unsorted, so that the tests can compare
    // the order itself.
    static std::vector<int> Keys(const auto& table) {
        std::vector<int> keys;
        for (const auto& entry : table) keys.push_back(static_cast<int>(entry.first));
        return keys;
    }

private:
    std::vector<IntAndFloat> floats_;
    std::vector<IntAndBool> bools_;
};

TEST_F(ControlPrefsTest, TablesWalkInTheirInsertionOrder) {
    EXPECT_EQ(Keys(Constants::GetAllControlFloats()),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19}));
    EXPECT_EQ(Keys(Constants::GetAllControlBools()), (std::vector<int>{13, 14, 15, 16, 17, 20}));
    // The on/off keys come first here and the numbers after them, so this table is not in numeric
    // order. A container that sorts its keys would fail this check.
    EXPECT_EQ(Keys(Constants::ControlPrefToDataType()),
              (std::vector<int>{13, 14, 15, 16, 17, 20, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19}));
}

TEST_F(ControlPrefsTest, EveryKeyLivesInTheTableOfItsType) {
    // The 21 keys split into 15 numbers and 6 on/off values. A whole-number preference has no
    // table of its own for its value: it sits among the floats and also has a list of options.
    for (int key = 0; key <= 20; ++key) {
        auto pref = static_cast<P>(key);
        ControlPrefsType type = Constants::GetControlPrefType(pref);
        EXPECT_EQ(Constants::GetAllControlBools().contains(pref), type == ControlPrefsType::CPbool) << key;
        EXPECT_EQ(Constants::GetAllControlFloats().contains(pref), type != ControlPrefsType::CPbool) << key;
        EXPECT_EQ(Constants::ControlPrefsIntOptions().contains(pref), type == ControlPrefsType::CPint) << key;
    }
    EXPECT_EQ(Constants::GetControlPrefType(P::FreemoveCardinality), ControlPrefsType::CPint);
    EXPECT_EQ(Constants::ControlPrefsIntOptions().at(P::FreemoveCardinality).Options,
              (std::vector<int>{0, 4, 8}));
}

TEST_F(ControlPrefsTest, StartValues) {
    struct Case {
        P key;
        MinMaxCurrentDefault expected;
    };
    // The four numbers are compared as Min, Max, Current and Default, in that order.
    const Case cases[] = {
        {P::MoveTime, {0.15f, 0.3f, 0.18f, 0.18f}},
        {P::TurnTime, {0.01f, 0.3f, 0.22f, 0.12f}},  // starts above the value a reset gives
        {P::GamePadMoveThreshold, {0.05f, 0.9999f, 0.45f, 0.45f}},
        {P::FreeTurnThreshTouch, {0.001f, 0.95f, 0.01f, 0.01f}},
        {P::FreeMaxMoveTouch, {0.2f, 5.0f, 0.895f, 0.895f}},
        {P::FreemoveCardinality, {0.0f, 8.0f, 4.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        const MinMaxCurrentDefault& entry = Constants::GetAllControlFloats().at(c.key);
        EXPECT_EQ(entry.Min, c.expected.Min) << int(c.key);
        EXPECT_EQ(entry.Max, c.expected.Max) << int(c.key);
        EXPECT_EQ(entry.Current, c.expected.Current) << int(c.key);
        EXPECT_EQ(entry.Default, c.expected.Default) << int(c.key);
    }
    EXPECT_FLOAT_EQ(Constants::GetControlFloat(P::TurnTime), 0.22f);
    EXPECT_TRUE(Constants::GetControlBool(P::UseGamePads));
    EXPECT_FALSE(Constants::GetControlBool(P::InvertHold));
    EXPECT_TRUE(Constants::GetControlBool(P::InvisibleStickOrtho));
    for (const auto& [key, entry] : Constants::GetAllControlBools()) EXPECT_EQ(entry.Current, entry.Default);
}

TEST_F(ControlPrefsTest, SetStoresTheValueUnclampedAndTheLiveMapIsShared) {
    // Both values break their entry's limits: MoveTime has a Max of 0.3, and 5 is not among the
    // options 0, 4 and 8. The setter stores them anyway, so a caller that needs the range must
    // keep to it itself.
    Constants::SetControlFloat(P::MoveTime, 1.0f);
    Constants::SetControlFloat(P::FreemoveCardinality, 5.0f);
    Constants::SetControlBool(P::QuickRotate, false);
    EXPECT_EQ(Constants::GetControlFloat(P::MoveTime), 1.0f);
    EXPECT_EQ(Constants::GetControlFloat(P::FreemoveCardinality), 5.0f);
    EXPECT_FALSE(Constants::GetControlBool(P::QuickRotate));

    // Writes through the returned table without using the setter. The getter sees the new value,
    // so the table handed out is the live one and not a copy.
    Constants::GetAllControlFloats().at(P::TurnTime).Current = 0.05f;
    EXPECT_EQ(Constants::GetControlFloat(P::TurnTime), 0.05f);
}

TEST_F(ControlPrefsTest, KeyOfTheWrongTypeIsLoggedAndChangesNothing) {
    engine::LogCapture log;
    // Reading with a key of the wrong type gives false or 0 and logs an error instead of throwing.
    EXPECT_FALSE(Constants::GetControlBool(P::MoveTime));
    EXPECT_EQ(Constants::GetControlFloat(P::UseGamePads), 0.0f);
    Constants::SetControlFloat(P::UseGamePads, 0.0f);
    Constants::SetControlBool(P::MoveTime, true);
    EXPECT_TRUE(log.Contains("is not an on/off control preference", engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains("is not a number control preference", engine::LogLevel::Error));
    // The failed calls must not have added the key to the wrong table, which would break the rule
    // that a key lives in the table of its type and would also show up in later captures.
    EXPECT_FALSE(Constants::GetAllControlFloats().contains(P::UseGamePads));
    EXPECT_FALSE(Constants::GetAllControlBools().contains(P::MoveTime));
    EXPECT_TRUE(Constants::GetControlBool(P::UseGamePads));
}

TEST_F(ControlPrefsTest, CaptureFollowsTableOrder) {
    // Changes the last number in the table from its start value of 4, so the check on the final
    // pair shows that current values are captured, not defaults.
    Constants::SetControlFloat(P::FreemoveCardinality, 8.0f);
    std::vector<IntAndFloat> floats = StoredControlPrefs::CaptureFloats();
    ASSERT_EQ(floats.size(), 15u);
    EXPECT_EQ(floats.front().I, 0);
    EXPECT_FLOAT_EQ(floats.front().F, 0.18f);
    EXPECT_EQ(floats.back().I, 19);
    EXPECT_EQ(floats.back().F, 8.0f);
    std::vector<IntAndBool> bools = StoredControlPrefs::CaptureBools();
    ASSERT_EQ(bools.size(), 6u);
    EXPECT_EQ(bools.back().I, 20);
    EXPECT_TRUE(bools.back().B);
}

TEST_F(ControlPrefsTest, StoredPairsWithUnknownKeysAreSkippedAndTheRestApply) {
    engine::LogCapture log;
    // Of the four pairs, 99 is no key at all and 13 is an on/off key, so both are skipped. Keys 0
    // and 1 still apply, including the one that comes after the bad pairs. The result is false
    // even though half of the list took effect.
    Json floats = Json::parse(R"([{"I":0,"F":0.5},{"I":99,"F":1},{"I":13,"F":1},{"I":1,"F":0.25}])");
    EXPECT_FALSE(StoredControlPrefs::ApplyFloats(floats));
    EXPECT_EQ(Constants::GetControlFloat(P::MoveTime), 0.5f);  // above its Max, kept as stored
    EXPECT_EQ(Constants::GetControlFloat(P::TurnTime), 0.25f);
    EXPECT_TRUE(log.Contains("Floats[1]: no control preference 99", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("Floats[2]: 13 is not a number preference", engine::LogLevel::Warning));

    // Key -1 is unknown and key 0 is a number, so only 14 applies. The message for typed pairs
    // names the key, 0, and not the pair's position in the list, which is 2.
    EXPECT_FALSE(StoredControlPrefs::ApplyBools(std::vector<IntAndBool>{{-1, true}, {14, true}, {0, true}}));
    EXPECT_TRUE(Constants::GetControlBool(P::DontTurnOnMove));
    EXPECT_TRUE(log.Contains("Bools 0: 0 is not an on/off preference"));
    // Still the value from the first list: the on/off pair with key 0 did not reach the number
    // stored under that key.
    EXPECT_EQ(Constants::GetControlFloat(P::MoveTime), 0.5f);
}

TEST_F(ControlPrefsTest, StoredPairsOfTheWrongShapeAreRefused) {
    struct Case {
        const char* floats;
        const char* bools;
        const char* logged;
    };
    // The texts are valid JSON, so parsing succeeds and the refusal comes from the shape of the
    // pairs. In the fifth row 4294967296 is 2 to the power 32: cut down to 32 bits it would become
    // 0, the key of MoveTime, so it has to be refused before it is narrowed. In the last row 1e300
    // is too large for a float.
    const Case cases[] = {
        {R"([{"I":0,"F":"fast"}])", R"([{"I":14,"B":1}])", "expected a number, got string"},
        {R"([{"I":"0","F":1}])", R"([{"I":14.5,"B":true}])", "I: expected an integer"},
        {R"([{"I":0}])", R"([{"I":14}])", "B: missing"},
        {R"([[0,1]])", R"([null])", "expected an object, got null"},
        {R"([{"I":4294967296,"F":1}])", R"([{"I":-4294967296,"B":true}])", "I: out of range"},
        {R"([{"I":0,"F":1e300}])", R"({"I":14,"B":true})", "Bools is not an array"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_FALSE(StoredControlPrefs::ApplyFloats(Json::parse(c.floats))) << c.floats;
        EXPECT_FALSE(StoredControlPrefs::ApplyBools(Json::parse(c.bools))) << c.bools;
        // A row feeds both functions but names a single message, so it is enough that one of the
        // two logged it.
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Warning)) << c.floats;
        // Still the start value, so a refused pair leaves no partial change behind.
        EXPECT_FLOAT_EQ(Constants::GetControlFloat(P::MoveTime), 0.18f);
        EXPECT_FALSE(Constants::GetControlBool(P::DontTurnOnMove));
    }
}

TEST_F(ControlPrefsTest, StoredPairsRoundTrip) {
    Constants::SetControlFloat(P::TouchMoveThreshold, 2.5f);
    Constants::SetControlBool(P::StopOnReverse, true);
    std::vector<IntAndFloat> floats = StoredControlPrefs::CaptureFloats();
    std::vector<IntAndBool> bools = StoredControlPrefs::CaptureBools();
    // Moves both preferences away from the captured values, since otherwise the checks below would
    // pass even if applying did nothing.
    Constants::SetControlFloat(P::TouchMoveThreshold, 0.7f);
    Constants::SetControlBool(P::StopOnReverse, false);

    EXPECT_TRUE(StoredControlPrefs::ApplyFloats(floats));
    EXPECT_TRUE(StoredControlPrefs::ApplyBools(bools));
    EXPECT_EQ(Constants::GetControlFloat(P::TouchMoveThreshold), 2.5f);
    EXPECT_TRUE(Constants::GetControlBool(P::StopOnReverse));
}

}  // namespace
