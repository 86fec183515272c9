/*
 * Checks the conversion between records and JSON text: exact numbers, key order, defaults,
 * refusals and the limit on nesting. The small records below stand for game data; each has a
 * ToJson that puts its fields and a FromJson that gets them, and the engine's templates call these
 * for nested fields and array elements. Most tests go through ToJsonText and FromJsonText, which
 * add the parsing and the error log around the records' own functions. Bad input is expected to
 * give false or an empty optional and a logged reason, not an exception.
 */
#include "engine/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "engine/Log.h"
#include "engine/Random.h"

namespace jsontest {

using engine::Json;
using engine::JsonReader;
using engine::JsonWriter;

// Stored by number, counting from 0, so Pipe is written as 2. Changing the order would change the
// meaning of stored text.
enum class Kind { Wall, Reactor, Pipe };

struct Cell {
    int x = 0;
    int y = 0;
};
// Found by the engine's templates through the namespace of Cell, so the pair must stay in the same
// namespace as its type. The order of the Put calls is the order of the keys.
void ToJson(JsonWriter& w, const Cell& c) {
    w.Put("x", c.x).Put("y", c.y);
}
void FromJson(JsonReader& r, Cell& c) {
    r.Get("x", c.x).Get("y", c.y);
}

struct Block {
    Cell Pos;
    Kind T = Kind::Wall;
    float HP = 100;
};
void ToJson(JsonWriter& w, const Block& b) {
    w.Put("Pos", b.Pos).Put("T", b.T).Put("HP", b.HP);
}
void FromJson(JsonReader& r, Block& b) {
    r.Get("Pos", b.Pos).Get("T", b.T).Get("HP", b.HP);
}

struct Shop : Block {
    int W = 3;
};
void ToJson(JsonWriter& w, const Shop& s) {
    // The cast selects the overload for Block. Without it the call would pick this function again
    // and never end.
    ToJson(w, static_cast<const Block&>(s));
    w.Put("W", s.W);
}
void FromJson(JsonReader& r, Shop& s) {
    // Cast to a reference, so the base fields are read into s itself and not into a copy.
    FromJson(r, static_cast<Block&>(s));
    r.Get("W", s.W);
}

// The initial values are what a key missing from the text leaves in place. The narrow, wide and
// optional fields each bring in a check of their own.
struct Map {
    std::string Name = "untitled";
    bool Custom = false;
    std::int64_t Ticks = 0;
    std::uint8_t Small = 0;
    double Exact = 0;
    std::vector<Shop> Shops;
    std::vector<float> Levels;
    std::optional<int> E;
};
void ToJson(JsonWriter& w, const Map& m) {
    w.Put("Name", m.Name).Put("Custom", m.Custom).Put("Ticks", m.Ticks).Put("Small", m.Small);
    w.Put("Exact", m.Exact).Put("Shops", m.Shops).Put("Levels", m.Levels).Put("E", m.E);
}
void FromJson(JsonReader& r, Map& m) {
    r.Get("Name", m.Name).Get("Custom", m.Custom).Get("Ticks", m.Ticks).Get("Small", m.Small);
    r.Get("Exact", m.Exact).Get("Shops", m.Shops).Get("Levels", m.Levels).Get("E", m.E);
    // A record can add rules of its own after reading its fields. 20 bytes still pass, and a
    // failure here refuses the whole record.
    if (m.Name.size() > 20) r.Fail("Name: too long");
}

std::string FloatText(float f) {
    // The wrapper keeps the value a float. Widened to a double, 0.1f would be written with the
    // many digits of 0.10000000149.
    return engine::DumpJson(engine::JsonFloat(f));
}

float ReadFloatBack(const std::string& text) {
    // Starts at a value that a failed read would leave visible. The EXPECT only records the
    // failure, so the function still returns.
    float out = -1;
    EXPECT_TRUE(engine::FromJsonText(text, out, "float"));
    return out;
}

TEST(JsonTest, FloatsUseTheShortestTextThatReadsBackExactly) {
    struct Case {
        float value;
        const char* text;
    };
    // Whole numbers keep their ".0", and very large or small ones switch to an exponent. Each text
    // is also read back and must give the same float.
    const Case cases[] = {{0.1f, "0.1"},
                          {1e-7f, "1e-07"},
                          {3.4e38f, "3.4e+38"},
                          {1.0f, "1.0"},
                          {-0.5f, "-0.5"},
                          {0.3f, "0.3"},
                          {16.67f, "16.67"},
                          {-16.666666f, "-16.666666"},
                          {123456.79f, "123456.79"}};
    for (const Case& c : cases) {
        EXPECT_EQ(FloatText(c.value), c.text);
        EXPECT_EQ(ReadFloatBack(c.text), c.value) << c.text;
    }
}

TEST(JsonTest, EveryFloatRoundTripsBitForBitAndByteForByte) {
    // The limits of the type come first: the largest values, the smallest normal and subnormal
    // ones, a fraction that doesn't end, and negative zero.
    std::vector<float> values = {std::numeric_limits<float>::max(),
                                 std::numeric_limits<float>::lowest(),
                                 std::numeric_limits<float>::min(),
                                 std::numeric_limits<float>::denorm_min(),
                                 1.0f / 3.0f,
                                 -0.0f};
    // A fixed seed, so a failure comes back on the next run.
    engine::RandomStream random(5);
    while (values.size() < 5000) {
        // Uses random bits as a float, which reaches all sizes of exponent, unlike random numbers
        // from a range. Infinities and NaN are skipped because they are written as null.
        float f = std::bit_cast<float>(random.NextUInt());
        if (std::isfinite(f)) values.push_back(f);
    }
    for (float f : values) {
        std::string text = FloatText(f);
        float back = ReadFloatBack(text);
        // Compared as bits, since -0.0f == 0.0f would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f)) << text;
        ASSERT_EQ(FloatText(back), text);
    }
}

TEST(JsonTest, NonFiniteFloatsBecomeNull) {
    // JSON has no notation for infinity or NaN, so the text stays valid at the cost of the value.
    EXPECT_EQ(FloatText(std::numeric_limits<float>::infinity()), "null");
    EXPECT_EQ(FloatText(std::numeric_limits<float>::quiet_NaN()), "null");
}

TEST(JsonTest, Int64ExtremesAreExact) {
    // All three lie beyond 2^53, where a double no longer holds every whole number, so a detour
    // through one would show in the low digits.
    for (std::int64_t value : {std::numeric_limits<std::int64_t>::min(),
                               std::numeric_limits<std::int64_t>::max(), std::int64_t{637813245678901234}}) {
        Map map;
        map.Ticks = value;
        Map back;
        ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(map), back, "map"));
        EXPECT_EQ(back.Ticks, value);
    }
}

Map SampleMap() {
    Map map;
    map.Name = "Twin \"Rivers\"";
    map.Custom = true;
    map.Ticks = -42;
    map.Small = 200;
    map.Exact = 0.1;
    Shop shop;
    shop.Pos = {3, -4};
    shop.T = Kind::Pipe;
    shop.HP = 0.7f;
    shop.W = 9;
    // One shop with every field changed and one with defaults only, so both kinds of element are
    // written.
    map.Shops = {shop, Shop{}};
    map.Levels = {-16.666666f, 0.1f};
    map.E = 12;
    return map;
}

TEST(JsonTest, RecordsWriteOneLineInDeclarationOrderBaseFieldsFirst) {
    EXPECT_EQ(
        engine::ToJsonText(SampleMap()),
        R"({"Name":"Twin \"Rivers\"","Custom":true,"Ticks":-42,"Small":200,"Exact":0.1,)"
        R"("Shops":[{"Pos":{"x":3,"y":-4},"T":2,"HP":0.7,"W":9},{"Pos":{"x":0,"y":0},"T":0,"HP":100.0,"W":3}],)"
        R"("Levels":[-16.666666,0.1],"E":12})");
}

TEST(JsonTest, ReadingBackGivesTheSameBytes) {
    std::string text = engine::ToJsonText(SampleMap());
    Map back;
    ASSERT_TRUE(engine::FromJsonText(text, back, "map"));
    // Comparing texts covers all fields at once, including those not checked one by one.
    EXPECT_EQ(engine::ToJsonText(back), text);
    EXPECT_EQ(back.Shops[0].HP, 0.7f);
    EXPECT_EQ(back.Shops[0].T, Kind::Pipe);
}

TEST(JsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    Map back;
    // A null counts like a missing key: Name keeps its default, and a null in the array still
    // makes an element, filled with defaults.
    ASSERT_TRUE(engine::FromJsonText(
        R"({"Shops":[{"W":5,"Colour":"red"},null],"Future":{"a":[1,2]},"Name":null,"E":null})", back, "map"));
    EXPECT_EQ(back.Name, "untitled");
    EXPECT_FALSE(back.Custom);
    EXPECT_FALSE(back.E.has_value());
    ASSERT_EQ(back.Shops.size(), 2u);
    EXPECT_EQ(back.Shops[0].W, 5);
    EXPECT_EQ(back.Shops[0].HP, 100);
    EXPECT_EQ(back.Shops[1].W, 3);
    EXPECT_TRUE(back.Levels.empty());
}

TEST(JsonTest, WrongTypesAndRangesAreRefusedWithTheFieldPath) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The message starts with the path to the value, with array places counted from 0. The ranges
    // are just exceeded: 256 and -1 for eight unsigned bits, 2^64 - 1 for a signed 64-bit number,
    // 1e39 for a float that ends near 3.4e38. At the top level there is no path, so only the
    // reason remains.
    const Case cases[] = {
        {R"({"Custom":1})", "Custom: expected true or false, got a number"},
        {R"({"Name":5})", "Name: expected a string, got a number"},
        {R"({"Ticks":1.5})", "Ticks: expected an integer, got a number"},
        {R"({"Ticks":18446744073709551615})", "Ticks: out of range"},
        {R"({"Small":256})", "Small: out of range"},
        {R"({"Small":-1})", "Small: out of range"},
        {R"({"Levels":[1,"x"]})", "Levels[1]: expected a number, got string"},
        {R"({"Levels":[1e39]})", "Levels[0]: out of range for a float"},
        {R"({"Shops":{"W":1}})", "Shops: expected an array, got object"},
        {R"({"Shops":[{},{"Pos":{"x":"1"}}]})", "Shops[1].Pos.x: expected an integer, got string"},
        {R"({"Shops":[[]]})", "Shops[0]: expected an object, got array"},
        {R"({"Name":"a name far longer than twenty"})", "Name: too long"},
        {R"([1,2])", "expected an object, got array"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        // Filled beforehand, so a partial read would show. In [1,"x"] the first element is fine,
        // yet it must not reach the record either.
        Map back = SampleMap();
        EXPECT_FALSE(engine::FromJsonText(c.text, back, "map")) << c.text;
        EXPECT_EQ(engine::ToJsonText(back), engine::ToJsonText(SampleMap()))
            << "a refused read changes nothing";
        EXPECT_TRUE(log.Contains(std::string("map: JSON read failed: ") + c.error, engine::LogLevel::Error))
            << c.text << " logged " << (log.Lines().empty() ? "" : log.Lines()[0].text);
    }
}

TEST(JsonTest, RequireTreatsAMissingKeyAsAnError) {
    Json json = Json::parse(R"({"x":1})");
    Cell cell;
    JsonReader reader(json);
    // The chain goes on to its end even when a key is missing, and the reader keeps the error.
    // Values already read stay in the cell, unlike with FromJsonText, which leaves its target
    // alone on failure.
    reader.Require("x", cell.x).Require("y", cell.y);
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.error(), "y: missing");
    EXPECT_EQ(cell.x, 1);
}

TEST(JsonTest, BadTextIsLoggedNeverThrown) {
    // Covers empty text, input that stops early, a missing value, a broken word and text after a
    // complete value.
    for (const char* text : {"", "{", R"({"a":})", "nul", "{\"a\":1} trailing", "[[[[[[[[[["}) {
        engine::LogCapture log;
        EXPECT_FALSE(engine::ParseJson(text, "lobby data").has_value()) << text;
        EXPECT_TRUE(log.Contains("lobby data: JSON parse failed")) << text;
    }
    EXPECT_TRUE(engine::ParseJson(R"({"a":[1,2.5,"x"]})", "ok").has_value());
}

std::string Nested(int depth, char open, const std::string& inner, char close) {
    std::string text(static_cast<std::size_t>(depth), open);
    text += inner;
    return text + std::string(static_cast<std::size_t>(depth), close);
}

// Copying a deeply nested value recursed once per level and overflowed the stack.
TEST(JsonTest, NestingBeyondTheBoundIsRefusedBeforeAValueIsBuilt) {
    const int limit = engine::kMaxJsonDepth;
    // The object adds one level around 90000 arrays, far more than a recursive copy could take.
    const std::string deepArray = "{\"a\":" + Nested(90000, '[', "", ']') + ",\"b\":1}";
    // The arrays alone use up the limit, so it is the objects inside that go past it: both kinds
    // of bracket count together.
    const std::string deepObject = Nested(limit, '[', "{\"k\":{}}", ']');
    for (const std::string& text : {deepArray, deepObject, Nested(limit + 1, '[', "", ']')}) {
        engine::LogCapture log;
        // Only the start of the text is shown on failure, as the first one is about 180000
        // characters long.
        EXPECT_FALSE(engine::ParseJson(text, "prefs.json").has_value()) << text.substr(0, 80);
        EXPECT_TRUE(log.Contains("prefs.json: JSON refused: nested deeper than", engine::LogLevel::Error));
        Cell cell;
        EXPECT_FALSE(engine::FromJsonText(text, cell, "map"));
    }
    // Exactly the limit is still accepted; one more array, as in the loop above, is refused.
    EXPECT_TRUE(engine::ParseJson(Nested(limit, '[', "", ']'), "at the bound").has_value());
    // Brackets inside strings, escaped quotes included, are no nesting.
    const std::string brackets = "{\"s\":\"\\\"" + std::string(200, '[') + "\"}";
    // The string opens with an escaped quote. If that were taken for the end of the string, the
    // 200 brackets after it would count as nesting.
    std::optional<Json> json = engine::ParseJson(brackets, "strings");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["s"].get<std::string>(), "\"" + std::string(200, '['));
}

TEST(JsonTest, DumpNeverThrowsOnInvalidUtf8) {
    // The byte 0xff can't occur in valid UTF-8. Such a name must still be written, and the
    // readable part around it must survive.
    Json json = {{"Name", std::string("bad \xff byte")}};
    std::string text;
    EXPECT_NO_THROW(text = engine::DumpJson(json));
    EXPECT_NE(text.find("bad"), std::string::npos);
}

TEST(JsonTest, EngineValueTypesHaveTheirUsualKeys) {
    EXPECT_EQ(engine::ToJsonText(engine::Vector3(1, 2.5f, -3)), R"({"x":1.0,"y":2.5,"z":-3.0})");
    engine::Color colour;
    // Whole numbers such as 1 and 0 are accepted for float fields, although the writer would give
    // them a ".0".
    ASSERT_TRUE(engine::FromJsonText(R"({"r":0.1,"g":1,"b":0,"a":0.5})", colour, "colour"));
    EXPECT_EQ(colour, engine::Color(0.1f, 1, 0, 0.5f));
}

}  // namespace jsontest
