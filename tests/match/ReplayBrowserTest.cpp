// The replay viewer's list and the attract loop of saved replays.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MatchFixture.h"
#include "core/Constants.h"
#include "engine/Files.h"
#include "engine/Input.h"
#include "maps/SaveFiles.h"
#include "match/DemoMode.h"
#include "match/DemoModeReplayer.h"
#include "match/EnterDemoMode.h"
#include "match/PlayBack.h"
#include "match/ReplayFilePaths.h"
#include "match/ReplayMenuItem.h"
#include "match/ViewReplays.h"
#include "support/ScratchPath.h"

namespace matchtest {
namespace {

using namespace std::chrono;

// Both the data folder and the static list of demo recordings outlive a single test, so the
// fixture resets them around every one. A test that leaves a key pressed relies on the destructor
// to release it.
class ReplayBrowserTest : public MatchTest {
protected:
    ReplayBrowserTest() {
        dataDir = testsupport::TestScratchPath("browser");
        // Removing the folder before use clears what an interrupted earlier run may have left, so
        // the first test can count on there being no replay folder yet.
        std::filesystem::remove_all(dataDir);
        engine::Files::SetPersistentDataPath(dataDir.string());
        DemoModeReplayer::Recordings.clear();
    }
    ~ReplayBrowserTest() override {
        engine::Input::Reset();
        // The path is taken back before the folder goes, so the file layer no longer points at a
        // directory that has been deleted.
        engine::Files::SetPersistentDataPath("");
        std::filesystem::remove_all(dataDir);
    }

    // A replay of a round begun on that day, with the players named, on the map type.
    void Save(const std::string& file, int day, std::vector<std::string> names, DefaultMapType map = DefaultMapType::Arena) {
        MatchRecording rec;
        // Day 1 gives 1 March 2026 at 9:05. The fixed time lets the list test compare the date
        // exactly.
        rec.DatePlayed = LocalDateTime{local_days{year{2026} / March / day}} + hours{9} + minutes{5};
        rec.MatchData.MapData.MapType = map;
        for (std::size_t i = 0; i < names.size(); ++i) {
            PlayerMatchData p;
            // Numbers and teams count from 1 while colours count from 0: of "Ann" and "Bob", Bob
            // is number 2 in team 2 with colour 1, on the right because his index is odd.
            p.Num = p.Team = int(i) + 1;
            p.Name = names[i];
            p.Col = int(i);
            p.LR = i % 2 ? LeftRight::Right : LeftRight::Left;
            rec.MatchData.Players.push_back(p);
        }
        rec.Actions = {std::make_shared<RecordedActionTurn>(1, Direction::Down)};
        // Serialize has to come before the save: the JSON holds one list per kind of record, and
        // Serialize is what fills those lists from Actions.
        rec.Serialize();
        SaveFiles::SaveFileJson(ReplayFilePaths::GetFilePath(), file, rec);
    }
    std::filesystem::path dataDir;
};

TEST_F(ReplayBrowserTest, TheListReadsOnlyWhatItShowsOfReadableReplaysOfTheFolderItself) {
    EXPECT_TRUE(ViewReplays::GetSavedMatchRecordings().empty()) << "no folder yet";
    Save("a.zvrec2", 1, {"Ann", "Bob"});
    // The other extension must keep this file out of the list, and the folder level must keep out
    // old/c.zvrec2, whose extension is right.
    Save("b.zvrec3", 2, {"Ann", "Bob"});
    std::filesystem::create_directories(dataDir / "Replays" / "old");
    Save("old/c.zvrec2", 3, {"Ann", "Bob"});
    const std::filesystem::path replays = dataDir / "Replays";
    // Three ways for the list fields to be unreadable: text that stops inside the players, a
    // hundred nested brackets where an object belongs, and valid JSON whose root is an array. Each
    // temporary stream closes at the end of its statement, so the text is in the file before the
    // list is read.
    std::ofstream(replays / "broken.zvrec2") << "{\"DatePlayedTicks\":5,\"MatchData\":{\"Players\":[";
    std::ofstream(replays / "deep.zvrec2") << "{\"MatchData\":" << std::string(100, '[');
    std::ofstream(replays / "array.zvrec2") << "[1,2]";
    // What the list shows comes first; the actions after it are not read, so a tail gone bad
    // shows only when the replay is played.
    std::ifstream good(replays / "a.zvrec2");
    std::string text((std::istreambuf_iterator<char>(good)), {});
    // The cut falls just before the key of the turns, which leaves the date and the match data
    // whole. The key has to be found, since resize throws when given npos.
    text.resize(text.find("\"Turns\""));
    std::ofstream(replays / "tail.zvrec2") << text << "\"Turns\":[{\"dir\":";

    const auto recordings = ViewReplays::GetSavedMatchRecordings();
    // Seven files were written and two qualify. The assertion stops the test here on another
    // count, because the lines below index both entries.
    ASSERT_EQ(recordings.size(), 2u);
    EXPECT_EQ(engine::Files::FileName(recordings[0]->FilePath), "a.zvrec2");
    EXPECT_EQ(engine::Files::FileName(recordings[1]->FilePath), "tail.zvrec2");
    for (const auto& listed : recordings) {
        // The damaged copy shares its beginning with a.zvrec2, so the same date and players are
        // expected of both entries.
        EXPECT_EQ(listed->DatePlayed, (LocalDateTime{local_days{year{2026} / March / 1}} + hours{9} + minutes{5}));
        ASSERT_EQ(listed->MatchData.Players.size(), 2u);
        EXPECT_EQ(listed->MatchData.Players[1].Name, "Bob");
        EXPECT_TRUE(listed->Actions.empty()) << "the actions are read when the replay is played";
    }
    for (const char* bad : {"broken.zvrec2", "deep.zvrec2", "array.zvrec2"})
        EXPECT_TRUE(log.Contains(std::string(bad) + ": the replay's list fields could not be read")) << bad;

    // Loading for playback is the stricter path: it parses the actions too, so the copy that
    // passed the list is refused here with a null result and a log line.
    const auto whole = ViewReplays::DeserializeJson(recordings[0]->FilePath);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Actions.size(), 1u) << "read whole and prepared for playback";
    EXPECT_FALSE(ViewReplays::DeserializeJson(recordings[1]->FilePath));
    EXPECT_TRUE(log.Contains("tail.zvrec2 Playback deserialize failed!!"));
}

TEST_F(ReplayBrowserTest, EntriesShowColouredNamesCutAsTheLobbyCutsThemTimeDateAndMap) {
    MatchRecording rec;
    rec.DatePlayed = LocalDateTime{local_days{year{2026} / March / 7}} + hours{9} + minutes{5};
    rec.MatchData.MapData.MapType = DefaultMapType::ArenaWithWall;
    // The names cover a plain one, one with rich text tags in it, and one of 1,048,576 characters,
    // far beyond what a lobby name may have.
    for (std::string name : {std::string("Cid"), std::string("<b>Dee</b>"), std::string(1 << 20, 'x')}) {
        PlayerMatchData p;
        p.Name = name;
        // The colour is the number of players already in the list, so the three get 0, 1 and 2.
        p.Col = int(rec.MatchData.Players.size());
        rec.MatchData.Players.push_back(p);
    }
    const std::string names = ReplayMenuItem::GetNames(rec);
    // A zero-width space after each "<" of the name keeps the tag from being parsed, so stripping
    // the markup removes the colouring but leaves the visible text of the name.
    EXPECT_EQ(engine::StripRichText(names), "Cid, <\u200Bb>Dee<\u200B/b>, " + std::string(MatchData::MaxNameLength, 'x'))
        << "three coloured names; a name's own markup shows as written; a name from a file is cut";
    // Cid has colour 0, so the first run of the parsed text must carry the highlight colour of
    // palette 0.
    EXPECT_EQ(engine::ParseRichText(names, {}).front().color, Refs::Ref->GetPalette(0).HighLightColour);
    EXPECT_EQ(ReplayMenuItem::GetTime(rec), "9:05");
    EXPECT_EQ(ReplayMenuItem::GetDate(rec), "7 Mar 2026");
    EXPECT_EQ(ReplayMenuItem::GetMapName(rec), "ArenaWithWall");

    // This is a copy because assign may not be given a reference to an element of the vector it is
    // about to overwrite.
    const PlayerMatchData cid = rec.MatchData.Players[0];
    rec.MatchData.Players.assign(50'000, cid);
    // "Cid, " takes five characters, so eight names fill 40 and the remainder must be the dots
    // alone, however many players the file claims.
    EXPECT_EQ(engine::StripRichText(ReplayMenuItem::GetNames(rec)).substr(5 * 8), "...")
        << "past eight names the line ends";

    MatchRecording custom;
    custom.MatchData.MapData.MapType = DefaultMapType::Custom;
    custom.MatchData.MapData.MapData->Name = std::string(5000, 'm');
    // A custom map shows the name stored in its map data, here 5000 characters cut to the limit,
    // where the built-in map above shows the name of its type.
    EXPECT_EQ(ReplayMenuItem::GetMapName(custom), std::string(ReplayMenuItem::MaxMapNameLength, 'm'));
}

TEST_F(ReplayBrowserTest, AnIdleExhibitionWithoutReplaysTriesTheDemoOnceAMinuteNotEveryFrame) {
    // The flag is global, so the last line puts it back. The checks between are expectations,
    // which do not leave the test early when they fail.
    Constants::DemoBuild = true;
    EnterDemoMode* enter = engine::CreateGameObject("EnterDemoMode")->AddComponent<EnterDemoMode>();
    // Two frames beyond the idle time make sure the limit is crossed. A counter below one second
    // afterwards proves that the failed attempt restarted it.
    RunFrames(FramesFor(EnterDemoMode::IdleTime) + 2);
    EXPECT_FALSE(gm()._Match) << "no replays: the menus stay";
    EXPECT_LT(enter->noInputTime, 1.0f) << "the idle minute is counted afresh";
    // Thirty frames are about half a second at 60 frames a second, so a counter above 0.4 shows
    // that it runs on instead of being reset each frame.
    RunFrames(30);
    EXPECT_GT(enter->noInputTime, 0.4f);
    Constants::DemoBuild = false;
}

TEST_F(ReplayBrowserTest, TheAttractLoopCyclesTheReplaysAndWaitsBetweenThem) {
    EnterDemoMode* enter = engine::CreateGameObject("EnterDemoMode")->AddComponent<EnterDemoMode>();
    enter->DemoModeEnter();
    EXPECT_FALSE(gm()._Match) << "no replays: the menus stay";

    for (const char* file : {"a.zvrec2", "b.zvrec2", "c.zvrec2"}) Save(file, 1, {"Ann", "Bob"});
    std::vector<std::string> played;
    engine::Input::PressKey(engine::KeyCode::LeftShift);
    engine::Input::PressKey(engine::KeyCode::LeftControl);
    engine::Input::TapKey(engine::KeyCode::I);
    PlayArena();
    engine::Input::Reset();
    // Four rounds over three files make the fourth wrap around to a.zvrec2.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(gm()._Match);
        EXPECT_EQ(match().MatchType, SpecialMatchType::Demo);
        played.push_back(engine::Files::FileName(match().Recording->FilePath));
        EXPECT_TRUE(ArenaRefs::Instance->_DemoMode->enabled());
        const auto current = gm()._Match;
        DemoModeReplayer::OneReplayDone();
        // Three frames short of the pause the match must still be the same object. PlayArena then
        // runs on into the arena of the next replay.
        RunFrames(FramesFor(DemoModeReplayer::PlayNextReplayTime) - 3);
        EXPECT_EQ(gm()._Match, current) << "the next one waits";
        PlayArena();
    }
    EXPECT_EQ(played, (std::vector<std::string>{"a.zvrec2", "b.zvrec2", "c.zvrec2", "a.zvrec2"}));

    engine::Input::PressKey(engine::KeyCode::Space);
    RunFrames(2);
    EXPECT_EQ(match().MatchType, SpecialMatchType::ConTute) << "a key leaves for the tutorial";
}

}  // namespace
}  // namespace matchtest
