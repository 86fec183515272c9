// The replay viewer's list and the attract loop of saved replays.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "MatchFixture.h"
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

namespace matchtest {
namespace {

using namespace std::chrono;

class ReplayBrowserTest : public MatchTest {
protected:
    ReplayBrowserTest() {
        dataDir = std::filesystem::temp_directory_path() /
                  ("beamfield-browser-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dataDir);
        engine::Files::SetPersistentDataPath(dataDir.string());
        DemoModeReplayer::Recordings.clear();
    }
    ~ReplayBrowserTest() override {
        engine::Input::Reset();
        engine::Files::SetPersistentDataPath("");
        std::filesystem::remove_all(dataDir);
    }

    // A replay of a round begun on that day, with the players named, on the map type.
    void Save(const std::string& file, int day, std::vector<std::string> names, DefaultMapType map = DefaultMapType::Arena) {
        MatchRecording rec;
        rec.DatePlayed = LocalDateTime{local_days{year{2026} / March / day}} + hours{9} + minutes{5};
        rec.MatchData.MapData.MapType = map;
        for (std::size_t i = 0; i < names.size(); ++i) {
            PlayerMatchData p;
            p.Num = p.Team = int(i) + 1;
            p.Name = names[i];
            p.Col = int(i);
            p.LR = i % 2 ? LeftRight::Right : LeftRight::Left;
            rec.MatchData.Players.push_back(p);
        }
        rec.Actions = {std::make_shared<RecordedActionTurn>(1, Direction::Down)};
        rec.Serialize();
        SaveFiles::SaveFileJson(ReplayFilePaths::GetFilePath(), file, rec);
    }
    std::vector<ReplayMenuItem*> Entries() {
        engine::GameObject* root = engine::CreateGameObject("ReplayMenu");
        ViewReplays::BuildPanel(*root);
        RunFrames(2);
        std::vector<ReplayMenuItem*> entries;
        for (ReplayMenuItem* item : engine::FindObjectsOfType<ReplayMenuItem>())
            if (item->recording) entries.push_back(item);
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) {
            return a->transform().localPosition().y > b->transform().localPosition().y;
        });
        return entries;
    }

    std::filesystem::path dataDir;
};

TEST_F(ReplayBrowserTest, OnlyReadableReplaysOfTheFolderItselfAreListed) {
    EXPECT_TRUE(ViewReplays::GetSavedMatchRecordings().empty()) << "no folder yet";
    Save("a.zvrec2", 1, {"Ann", "Bob"});
    Save("b.zvrec3", 2, {"Ann", "Bob"});
    std::filesystem::create_directories(dataDir / "Replays" / "old");
    Save("old/c.zvrec2", 3, {"Ann", "Bob"});
    std::ofstream(dataDir / "Replays" / "broken.zvrec2") << "{\"Turns\":[{\"dir\":";
    const auto recordings = ViewReplays::GetSavedMatchRecordings();
    ASSERT_EQ(recordings.size(), 1u);
    EXPECT_EQ(engine::Files::FileName(recordings[0]->FilePath), "a.zvrec2");
    EXPECT_EQ(recordings[0]->Actions.size(), 1u) << "prepared for playback";
    EXPECT_TRUE(log.Contains("broken.zvrec2 Playback deserialize failed!!"));
}

TEST_F(ReplayBrowserTest, EntriesListNewestFirstWithColouredNamesTimeDateAndMap) {
    Save("1.zvrec2", 3, {"Ann", "Bob"});
    Save("2.zvrec2", 7, {"Cid", "<b>Dee</b>", "Eve"}, DefaultMapType::ArenaWithWall);
    Save("3.zvrec2", 3, {"Fay", "Gus"});
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(engine::Files::FileName(entries[0]->recording->FilePath), "2.zvrec2");
    EXPECT_EQ(engine::Files::FileName(entries[1]->recording->FilePath), "1.zvrec2") << "equal dates keep folder order";
    EXPECT_EQ(engine::Files::FileName(entries[2]->recording->FilePath), "3.zvrec2");
    const ReplayMenuItem& three = *entries[0];
    EXPECT_EQ(engine::StripRichText(three.Title->text), "Cid, <\u200Bb>Dee<\u200B/b>, Eve")
        << "three coloured names; a name's own markup shows as written";
    EXPECT_EQ(engine::ParseRichText(three.Title->text, {}).front().color, Refs::Ref->GetPalette(0).HighLightColour);
    EXPECT_EQ(three.TimeTxt->text, "9:05");
    EXPECT_EQ(three.DateTxt->text, "7 Mar 2026");
    EXPECT_EQ(three.MapName->text, "ArenaWithWall");

    MatchRecording custom;
    custom.MatchData.MapData.MapType = DefaultMapType::Custom;
    custom.MatchData.MapData.MapData->Name = "Moat";
    EXPECT_EQ(ReplayMenuItem::GetMapName(custom), "Moat");
}

TEST_F(ReplayBrowserTest, ChoosingAnEntryPlaysItAndReturnsToTheViewer) {
    Save("1.zvrec2", 3, {"Ann", "Bob"});
    const auto entries = Entries();
    ASSERT_EQ(entries.size(), 1u);
    entries[0]->ButtonHit();
    EXPECT_EQ(match().Recording, entries[0]->recording);
    EXPECT_EQ(FrontEndServices::WhichMenuToGoto, Menus::ReplayViewer);
    PlayArena();
    EXPECT_TRUE(PlayBack::Instance->record);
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
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(gm()._Match);
        EXPECT_EQ(match().MatchType, SpecialMatchType::Demo);
        played.push_back(engine::Files::FileName(match().Recording->FilePath));
        EXPECT_TRUE(ArenaRefs::Instance->_DemoMode->enabled());
        const auto current = gm()._Match;
        DemoModeReplayer::OneReplayDone();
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
