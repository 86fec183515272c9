// The replay file's records: their one-line JSON, the order a replay plays them in, the dates and
// file names, and the refusal of files that are no replay.

#include <gtest/gtest.h>

#include <string>

#include "engine/Log.h"
#include "match/MatchRecording.h"
#include "match/ReplayFilePaths.h"

namespace {

using namespace std::chrono;

LocalDateTime At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return LocalDateTime{local_days{year{y} / month{mo} / day{d}}} + hours{h} + minutes{mi} + seconds{s};
}

// The record constructors take no time, so it is set afterwards. The arguments are passed by value
// and handed on to the constructor of the given kind.
template <class Kind, class... Args>
std::shared_ptr<Kind> Stamped(float when, Args... args) {
    auto record = std::make_shared<Kind>(args...);
    record->WhenIdidit = when;
    return record;
}

TEST(ReplayFileTest, RecordsAreWrittenAsOneLineInTheirKindsListsInCaptureOrder) {
    MatchRecording rec(2, MatchData{});
    rec.DatePlayed = At(2026, 12, 18, 0, 16, 49);
    // The times are deliberately out of order, 1.0 before 0.5 for the two moves. Serialize must
    // not sort, so the move at 1.0 stays first in its list.
    rec.Actions = {Stamped<RecordedActionMove>(1.0f, 2, Coord{3, 4}),
                   Stamped<RecordedActionBuy>(14.25f, 2, Coord{3, 5}, Things::Zaptor),
                   Stamped<RecordedActionMove>(0.5f, 2, Coord{3, 5}),
                   Stamped<RecordedActionPlayerDie>(20.0f, 1)};
    rec.Serialize();
    ASSERT_EQ(rec.Moves.size(), 2u);
    EXPECT_EQ(rec.Moves[0]->Position, Coord(3, 4)) << "capture order within a kind";
    // A tick is 100 nanoseconds. The date lies 739,967 whole days after the start of year 1, and
    // 00:16:49 adds 1009 seconds, which makes 63,933,149,809 seconds times 10,000,000.
    EXPECT_EQ(rec.DatePlayedTicks, 639331498090000000);
    const std::string text = engine::ToJsonText(rec);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match nowhere but at the very start, so this checks
    // how the text begins and thereby the order of the first keys.
    EXPECT_EQ(text.rfind(R"({"DatePlayedTicks":639331498090000000,"MyPlayerNum":2,"MatchData":{)", 0), 0u);
    EXPECT_NE(
        text.find(
            R"("Buys":[{"Postv20":true,"PlayerNum":2,"WhenIdidit":14.25,"Shoppos":{"x":3,"y":5},"ThingBought":2}])"),
        std::string::npos);
    // The closing brace in the expected text pins the player deaths and the file path as the last
    // keys. A whole number of seconds keeps its decimal point, as 20.0.
    EXPECT_NE(text.find(R"("PlayerDies":[{"Postv20":true,"PlayerNum":1,"WhenIdidit":20.0}],"FilePath":""})"),
              std::string::npos);

    MatchRecording read;
    ASSERT_TRUE(engine::FromJsonText(text, read, "replay"));
    // Parsing fills the lists by kind, and DeSerialize merges them into Actions by time. The move
    // at 0.5 therefore comes first, although it was captured third, and the death at 20.0 last.
    read.DeSerialize();
    EXPECT_EQ(read.DatePlayed, rec.DatePlayed) << "to the tick";
    ASSERT_EQ(read.Actions.size(), 4u);
    EXPECT_FLOAT_EQ(read.Actions[0]->WhenIdidit, 0.5f);
    EXPECT_TRUE(dynamic_cast<RecordedActionPlayerDie*>(read.Actions[3].get()));
}

TEST(ReplayFileTest, AKindDerivedFromNoneOfTheTenIsLeftOutWhenSaving) {
    // The type derives from a turn and still must not be filed as one: of the two actions only the
    // plain turn reaches the list, so a record has to be of exactly a known kind.
    struct Odd : RecordedActionTurn {};
    engine::LogCapture log;
    MatchRecording rec(1, MatchData{});
    rec.Actions = {std::make_shared<Odd>(), std::make_shared<RecordedActionTurn>(1, Direction::Left)};
    rec.Serialize();
    EXPECT_EQ(rec.Turns.size(), 1u);
    EXPECT_TRUE(log.Contains("unknown recording action"));
}

TEST(ReplayFileTest, EqualTimesPlayInTheOrderOfTheListsAndThenOfCapture) {
    MatchRecording rec;
    // The lists are filled directly, in the reverse of the order they play in, so the expected
    // result cannot come from the order of these statements.
    rec.PlayerDies = {Stamped<RecordedActionPlayerDie>(2.0f, 1)};
    rec.BlockDies = {Stamped<RecordedActionBlockDie>(2.0f, 1, Coord{1, 1})};
    rec.Pickups = {Stamped<RecordedActionPickup>(2.0f, 1, Coord{1, 1}, Things::Wall, 3.0f)};
    rec.Places = {Stamped<RecordedActionPlace>(2.0f, 1, Coord{1, 1}, Direction::Up, 3.0f, Things::Wall)};
    // Two moves share the time 2.0 and must keep their order, while the one at 1.0, last in its
    // list, has to overtake every other record.
    rec.Moves = {Stamped<RecordedActionMove>(2.0f, 1, Coord{1, 2}),
                 Stamped<RecordedActionMove>(2.0f, 1, Coord{1, 3}),
                 Stamped<RecordedActionMove>(1.0f, 1, Coord{1, 4})};
    rec.Turns = {Stamped<RecordedActionTurn>(2.0f, 1, Direction::Down)};
    rec.DeSerialize();
    ASSERT_EQ(rec.Actions.size(), 8u);
    // Comparing shared pointers checks identity: Actions refers to the same records as the lists,
    // not to copies of them.
    EXPECT_EQ(rec.Actions[0], rec.Moves[2]) << "earliest first";
    EXPECT_EQ(rec.Actions[1], rec.Turns[0]);
    EXPECT_EQ(rec.Actions[2], rec.Moves[0]);
    EXPECT_EQ(rec.Actions[3], rec.Moves[1]);
    EXPECT_EQ(rec.Actions[4], rec.Places[0]);
    EXPECT_EQ(rec.Actions[5], rec.Pickups[0]);
    EXPECT_EQ(rec.Actions[6], rec.BlockDies[0]);
    EXPECT_EQ(rec.Actions[7], rec.PlayerDies[0]);
}

TEST(ReplayFileTest, MissingKeysReadAsZeroAndOlderRecordsAsOlder) {
    MatchRecording read;
    // The purchase has neither a version flag nor a shop cell, and the sale is an empty object.
    // Both must load, because a missing key is no error.
    ASSERT_TRUE(engine::FromJsonText(
        R"({"Buys":[{"PlayerNum":3,"WhenIdidit":1.5,"ThingBought":1}],"Sells":[{}]})", read, "replay"));
    ASSERT_EQ(read.Buys.size(), 1u);
    // The false flag together with a cell at (0, 0) is the combination by which playback
    // recognises a shop cell that may need repair.
    EXPECT_FALSE(read.Buys[0]->Postv20);
    EXPECT_EQ(read.Buys[0]->Shoppos, Coord::Zero);
    EXPECT_EQ(read.Sells[0]->Shoppos, Coord::Zero);
    EXPECT_TRUE(read.Moves.empty());
    EXPECT_EQ(read.MyPlayerNum, 0);
}

TEST(ReplayFileTest, WhatIsNoReplayIsRefused) {
    // The loop runs up to and including the limit, so the list holds exactly one record too many.
    // A comma goes before every element but the first.
    const std::string tooMany = "{\"Moves\":[" + [] {
        std::string list;
        for (std::size_t i = 0; i <= MatchRecording::MaxRecordsPerList; ++i) list += i ? ",{}" : "{}";
        return list;
    }() + "]}";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"an unknown kind", R"({"Places":[{"ting":99}]})"},
        {"an unknown facing", R"({"Turns":[{"dir":4}]})"},
        {"a wrong type", R"({"Moves":[{"Position":{"x":"two","y":1}}]})"},
        {"a list that is no list", R"({"Moves":{"x":1}})"},
        {"a time that is no finite number", R"({"PlayerDies":[{"WhenIdidit":1e400}]})"},
        {"a cell beyond the grid's bounds", R"({"BlockDies":[{"Position":{"x":5000,"y":1}}]})"},
        {"hit points that are no finite number", R"({"Pickups":[{"health":-1e999}]})"},
        {"a date before the year 1", R"({"DatePlayedTicks":-1})"},
        {"too many records", tooMany},
    };
    // The log capture and the recording are new for each case, so a message from an earlier
    // refusal cannot satisfy the check of a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        MatchRecording read;
        EXPECT_FALSE(engine::FromJsonText(c.text, read, "replay"));
        EXPECT_TRUE(log.Contains("replay"));
    }
}

TEST(ReplayFileTest, TheFileNameIsTheDateAndTimeWithSafeSeparators) {
    // Month and day are not padded, but hours, minutes and seconds are. Dots separate the time
    // because Windows allows no colon in file names.
    EXPECT_EQ(ReplayFilePaths::FileNameFor(At(2026, 12, 18, 0, 16, 49)), "12_18_2026_00.16.49.zvrec2");
    EXPECT_EQ(ReplayFilePaths::FileNameFor(At(2027, 3, 7, 9, 5, 0)), "3_7_2027_09.05.00.zvrec2");
    // On the screen the hour is not padded and the minutes are: 9:05, not 09:05 or 9:5.
    EXPECT_EQ(ReplayDates::HourMinute(At(2026, 3, 7, 9, 5, 0)), "9:05");
    EXPECT_EQ(ReplayDates::HourMinute(At(2026, 3, 7, 21, 40, 0)), "21:40");
    EXPECT_EQ(ReplayDates::DayMonthYear(At(2026, 3, 7, 9, 5, 0)), "7 Mar 2026");
}

TEST(ReplayFileTest, TicksCountFromTheStartOfTheYearOne) {
    EXPECT_EQ(ReplayDates::ToTicks(At(1, 1, 1, 0, 0, 0)), 0);
    // The extra 1,234,567 ticks are 0.1234567 seconds, so the round trip fails if anything below a
    // second is rounded away.
    const LocalDateTime when = At(2026, 12, 18, 0, 16, 49) + DateTicks{1234567};
    EXPECT_EQ(ReplayDates::FromTicks(ReplayDates::ToTicks(when)), when);
    // Counts outside the supported dates give an empty result at both ends. The largest 64-bit
    // count would lie some 29,000 years after the year 1.
    EXPECT_FALSE(ReplayDates::FromTicks(-1));
    EXPECT_FALSE(ReplayDates::FromTicks(std::numeric_limits<std::int64_t>::max()));
}

}  // namespace
