/*
 * Checks the JSON form of the core value types by exact text and by reading it back. Reading is
 * lenient about keys that are absent or unknown but strict about the type of a value.
 */
#include "core/CoreJson.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

TEST(CoreJson, WrittenFormsAndRoundTrips) {
    EXPECT_EQ(engine::ToJsonText(Coord(2, -5)), R"({"x":2,"y":-5})");
    const CoordRect arena({1, 0}, {15, 11});
    const std::string text = engine::ToJsonText(arena);
    EXPECT_EQ(text, R"({"Position":{"x":1,"y":0},"Size":{"x":15,"y":11}})");
    // Each starting number differs from the one expected, so a field that was not read would show.
    CoordRect back({9, 9}, {1, 1});
    ASSERT_TRUE(engine::FromJsonText(text, back, "rect"));
    EXPECT_EQ(back, arena);
    // The float is written in its short form, not as the longer decimal expansion of the stored
    // value.
    EXPECT_EQ(engine::ToJsonText(IntAndFloat{3, 0.1f}), R"({"I":3,"F":0.1})");
    EXPECT_EQ(engine::ToJsonText(IntAndBool{13, true}), R"({"I":13,"B":true})");
}

TEST(CoreJson, MissingKeysKeepDefaultsAndWrongTypesAreRefused) {
    Coord c{4, 7};
    ASSERT_TRUE(engine::FromJsonText(R"({"y":1,"z":3})", c, "cell"));
    // The absent x keeps the 4 it had before, and the unknown z is ignored.
    EXPECT_EQ(c, Coord(4, 1));

    engine::LogCapture log;
    Coord bad{0, 0};
    EXPECT_FALSE(engine::FromJsonText(R"({"x":"left","y":1})", bad, "cell"));
    // A fraction is refused rather than cut down to 1.
    EXPECT_FALSE(engine::FromJsonText(R"({"x":1.5,"y":1})", bad, "cell"));
    CoordRect rect;
    EXPECT_FALSE(engine::FromJsonText(R"({"Position":[1,2],"Size":{"x":1,"y":1}})", rect, "rect"));
    EXPECT_TRUE(log.Contains("cell"));
}

TEST(CoreJson, RectanglesReadAsWritten) {
    CoordRect rect;
    ASSERT_TRUE(engine::FromJsonText(R"({"Position":{"x":1,"y":0},"Size":{"x":0,"y":2}})", rect, "rect"));
    EXPECT_EQ(rect.Size, Coord(0, 2));  // the record that holds it decides whether that is allowed
}
