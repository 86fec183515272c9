/*
 * Turns a player's match record into JSON text and back, pinning the exact text, the defaults of a
 * new record and the input that is refused. Seated supplies the filled-in record that the writing
 * and round-trip tests share.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "engine/Log.h"
#include "match/PlayerMatchData.h"

namespace {

// Every field set here differs from its value in a new record, so one lost in writing or reading
// shows up in the comparison.
PlayerMatchData Seated() {
    PlayerMatchData p;
    p.Host = true;
    p.Num = 7;
    p.Team = 2;
    p.Name = "Kiri";
    p.Col = -3;
    p.Bod = 4;
    p.Skil = 12;
    p.SpawnPos = Coord(14, 2);
    p.Rdy = true;
    p.LR = LeftRight::Right;
    p.MyBase = 1;
    p.Scr = 3;
    p.gjID = "gj-9";
    p.winner = true;
    return p;
}

TEST(PlayerMatchDataTest, WritesEveryFieldInDeclarationOrder) {
    // Comparing whole text pins names and order as well as values, and shows LR going out as a
    // number, Right being 1.
    EXPECT_EQ(engine::ToJsonText(Seated()),
              R"({"Host":true,"Num":7,"Team":2,"Name":"Kiri","Col":-3,"Bod":4,"Skil":12,)"
              R"("SpawnPos":{"x":14,"y":2},"Spec":false,"Rdy":true,"LR":1,"MyBase":1,"Scr":3,)"
              R"("gjID":"gj-9","winner":true})");
}

TEST(PlayerMatchDataTest, NewRecordIsUnseated) {
    // An unseated record holds a real coordinate, 1024 on both axes, and is written as such, not
    // as a JSON null.
    EXPECT_EQ(PlayerMatchData().SpawnPos, Coord::Null);
    EXPECT_EQ(engine::ToJsonText(PlayerMatchData()),
              R"({"Host":false,"Num":0,"Team":0,"Name":"","Col":0,"Bod":0,"Skil":0,)"
              R"("SpawnPos":{"x":1024,"y":1024},"Spec":false,"Rdy":false,"LR":0,"MyBase":0,"Scr":0,)"
              R"("gjID":"","winner":false})");
}

TEST(PlayerMatchDataTest, ReadsBackWhatItWrote) {
    PlayerMatchData read;
    ASSERT_TRUE(engine::FromJsonText(engine::ToJsonText(Seated()), read, "player"));
    EXPECT_EQ(read, Seated());
}

TEST(PlayerMatchDataTest, ReadsOlderRecordsWithoutWinner) {
    PlayerMatchData read;
    // Fields absent from the text keep the defaults of the new record they are read into.
    ASSERT_TRUE(engine::FromJsonText(R"({"Num":3,"Team":1,"LR":0,"Scr":2})", read, "player"));
    EXPECT_EQ(read.Num, 3);
    EXPECT_EQ(read.Scr, 2);
    EXPECT_FALSE(read.winner);
    EXPECT_EQ(read.SpawnPos, Coord::Null);
}

TEST(PlayerMatchDataTest, RefusesBadFieldsWithALogLine) {
    // 2 and -1 lie just outside LR's 0 and 1; the others show that a string is not taken for a
    // number, nor a number for a bool.
    for (const char* text : {R"({"LR":2})", R"({"LR":-1})", R"({"Num":"3"})", R"({"winner":1})"}) {
        // A new capture for each text keeps an earlier refusal's line from satisfying this check.
        engine::LogCapture log;
        PlayerMatchData read;
        EXPECT_FALSE(engine::FromJsonText(text, read, "player")) << text;
        EXPECT_TRUE(log.Contains("player")) << text;
    }
}

}  // namespace
