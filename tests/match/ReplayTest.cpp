// The recorder in the arena, the shop-cell repair and the playback of a replay: when files are
// written, when records fall due, jumps, and the speed control.

#include <gtest/gtest.h>

#include <filesystem>

#include "MatchFixture.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/Infrastructure.h"
#include "engine/Files.h"
#include "engine/SceneManager.h"
#include "match/LocalMatchCoordination.h"
#include "match/Move.h"
#include "match/PlayBack.h"
#include "match/Player.h"
#include "match/ReplayControlScheme.h"
#include "match/ReplayFilePaths.h"
#include "match/ReplaySpeedCanvas.h"
#include "match/ReplayTools.h"
#include "match/SetRecordingPlaybackSpeed.h"
#include "support/ScratchPath.h"

namespace matchtest {
namespace {

// A lobby of two: player 1 on the left for team 1, player 2 on the right for team 2.
MatchData TwoSeats() {
    // Seats and teams count from 1 and bases from 0, so player 2 plays for team 2 from base 1.
    MatchData data;
    for (int num : {1, 2}) {
        PlayerMatchData seat;
        seat.Num = seat.Team = num;
        seat.LR = num == 1 ? LeftRight::Left : LeftRight::Right;
        seat.MyBase = num - 1;
        data.Players.push_back(seat);
    }
    return data;
}

class ReplayTest : public MatchTest {
protected:
    // The tests count the files in the replay folder, so it has to be empty before each of them.
    ReplayTest() {
        dataDir = testsupport::TestScratchPath("replay");
        std::filesystem::remove_all(dataDir);
        engine::Files::SetPersistentDataPath(dataDir.string());
    }
    ~ReplayTest() override {
        engine::Files::SetPersistentDataPath("");
        std::filesystem::remove_all(dataDir);
    }

    // Tests also call this before anything has been saved, when the folder does not exist yet, and
    // expect zero.
    std::size_t FilesSaved() const {
        return engine::Files::ListFiles(ReplayFilePaths::GetFilePath(), ReplayFilePaths::rectype).size();
    }
    // A step of player 1, then the save a decided round asks for.
    void StepAndSave() {
        // The count-in is played out first, and the step then gives the recorder the one action
        // without which MatchOver writes no file.
        PlayPastCountIn();
        Refs::Ref->GetPlayer<Player>(1)->_Move->LocalMove(Direction::Up);
        GameRecorder::MatchOver();
    }
    // Plays the recording as the replay list would, up to the end of the lead-in.
    PlayBack& Replay(std::shared_ptr<MatchRecording> recording) {
        // The seats and the own player number are overwritten here, so callers need to supply
        // nothing but the actions. These are used as given, without DeSerialize, and callers
        // therefore list them in time order.
        recording->MatchData = TwoSeats();
        recording->MyPlayerNum = 1;
        // The two flags mark a demo and an intro replay. With both false this is a replay the
        // viewer can control.
        gm().CustomMatchReplayLaunched(recording, false, false);
        PlayArena();
        return *PlayBack::Instance;
    }
    Coord CellOf(int num) { return Refs::Ref->GetPlayer<Player>(num)->_Block->Position; }

    std::filesystem::path dataDir;
};

TEST_F(ReplayTest, OnlyACustomMatchOfTwoOrMoreWithAnActionIsSaved) {
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    EXPECT_FALSE(GameRecorder::Recording) << "a match that is not custom";
    StepAndSave();
    EXPECT_EQ(FilesSaved(), 0u);

    MatchData one = TwoSeats();
    // Dropping the second seat leaves a custom match with one player, one short of what is
    // recorded.
    one.Players.pop_back();
    gm().CustomMatchLaunched(one);
    PlayArena();
    EXPECT_FALSE(GameRecorder::Recording) << "a custom match of one";

    gm().CustomMatchLaunched(TwoSeats());
    PlayArena();
    ASSERT_TRUE(GameRecorder::Recording);
    // A save without actions is declined but keeps the recorder, so the step that follows can
    // still be saved. A successful save then gives the recorder up.
    GameRecorder::MatchOver();
    EXPECT_EQ(FilesSaved(), 0u) << "a round without an action";
    EXPECT_TRUE(GameRecorder::Recording);
    StepAndSave();
    EXPECT_EQ(FilesSaved(), 1u);
    EXPECT_FALSE(GameRecorder::Recording) << "at most one file per arena";

    auto saved = std::make_shared<MatchRecording>();
    // The recording starts out empty and gets its two seats from Replay, so a missing second
    // player cannot be the reason that nothing is recorded.
    Replay(saved);
    EXPECT_FALSE(GameRecorder::Recording) << "a replay";
    EXPECT_FALSE(GameRecorder::DoRecord);
}

// Replay files are named by the second they are saved in; rounds a second apart at most keep both.
TEST_F(ReplayTest, TwoRoundsSavedInTheSameSecondAreBothKept) {
    // A new arena is opened for each round because one arena saves at most one file.
    for (int round = 0; round < 2; ++round) {
        gm().CustomMatchLaunched(TwoSeats());
        PlayArena();
        StepAndSave();
    }
    EXPECT_EQ(FilesSaved(), 2u);
}

TEST_F(ReplayTest, ShopCellsOfOlderRecordsAreRepaired) {
    // The repair looks up shops that stand in the arena, so a match has to be running first.
    gm().StartLocalMatch(DefaultMapType::Arena, 1);
    PlayArena();
    const Infrastructure& base = *BaseManager::Instance->GetABaseOfThisTeam(2);
    const Coord zaptorShop = base.getShop(Things::Zaptor)->Position;
    const Coord wallShop = base.getShop(Things::Wall)->Position;
    // If both shops stood on one cell, the cases below could not tell which of them was chosen.
    ASSERT_NE(zaptorShop, wallShop);
    // A cell that was never set is replaced whatever the flag says, while (0, 0) is doubted only
    // in an older record. Row three is older, at (0, 0), and bought a Zaptor, so it moves to the
    // Zaptor shop. The last row is older too but keeps (9, 9).
    const struct {
        Coord recorded;
        bool postv20;
        Things bought;
        Coord expected;
    } cases[] = {
        {Coord::Null, true, Things::Zaptor, zaptorShop},   // never set: the buyer's base's shop of that kind
        {Coord::Null, true, Things::Nothing, wallShop},    // a sale: the wall shop
        {Coord::Zero, false, Things::Zaptor, zaptorShop},  // older, at (0, 0) where no such shop stands
        {Coord::Zero, true, Things::Zaptor, Coord::Zero},  // a newer record is used as it stands
        {Coord{9, 9}, false, Things::Zaptor, Coord{9, 9}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplayTools::SortOutShoppos(c.recorded, c.postv20, 2, c.bought), c.expected);
    // A sale names no thing bought, so this overload has to arrive at the same wall shop as the
    // row with Nothing.
    RecordedActionSell sale(2, Coord::Null);
    EXPECT_EQ(ReplayTools::SortOutMyShoppos(sale), wallShop);
}

TEST_F(ReplayTest, RecordsFallDueAfterTheLeadInOnTheReplayClock) {
    auto recording = std::make_shared<MatchRecording>();
    auto early = std::make_shared<RecordedActionMove>(1, Coord{2, 6});
    early->WhenIdidit = 0.5f;
    auto later = std::make_shared<RecordedActionTurn>(1, Direction::Down);
    later->WhenIdidit = 3.0f;
    // The first record is due at 0.5 and the second at 3.0, so one is enacted when the lead-in
    // ends while the other is still ahead.
    recording->Actions = {early, later};
    PlayBack& playback = Replay(recording);
    EXPECT_EQ(playback.ActionsPlayed(), 0) << "the lead-in";
    RunFrames(FramesFor(PlayBack::LeadIn));
    EXPECT_EQ(playback.ActionsPlayed(), 1);
    EXPECT_EQ(CellOf(1), Coord(2, 6));

    // The target 0.2 lies behind the clock, so the call must neither rewind nor enact the first
    // record again.
    playback.JumpToThisTime(0.2f);
    EXPECT_EQ(playback.ActionsPlayed(), 1) << "jumps go forward only";
    const float before = playback.ReplayClock();
    // Ten seconds ahead is past the turn at 3.0. No frame runs before the check, so the jump
    // itself has to enact it.
    playback.JumpToThisTime(before + 10);
    EXPECT_EQ(playback.ActionsPlayed(), 2) << "a jump enacts at once what became due";
    // Sounds are silenced while a jump catches up. The flag is static, so leaving it set would
    // mute the rest of the game.
    EXPECT_FALSE(PlayBack::noSFX);
    EXPECT_NEAR(playback.ReplayClock(), before + 10, 0.001f);
    // The frames after the jump give the playback the chance to notice that no record is left.
    RunFrames(2);
    EXPECT_TRUE(playback.Finished());
}

TEST_F(ReplayTest, ARecordingWithoutActionsEndsWithTheLeadInAndPlayersNotInTheArenaAreSkipped) {
    PlayBack& empty = Replay(std::make_shared<MatchRecording>());
    // With nothing to play, the end has to come from the lead-in running out, since no record can
    // trigger it.
    RunFrames(FramesFor(PlayBack::LeadIn));
    EXPECT_TRUE(empty.Finished());

    auto recording = std::make_shared<MatchRecording>();
    // The seats are 1 and 2, so player 7 does not exist. The record still counts as played, which
    // lets the playback move past it instead of waiting on it.
    recording->Actions = {std::make_shared<RecordedActionMove>(7, Coord{2, 6})};
    PlayBack& stranger = Replay(recording);
    RunFrames(FramesFor(PlayBack::LeadIn));
    EXPECT_EQ(stranger.ActionsPlayed(), 1);
    EXPECT_TRUE(log.Contains("player 7, who is not in this arena"));
}

TEST_F(ReplayTest, HeldRightSpeedsUpInHalfSecondStepsAndAPauseStopsTheReplayClock) {
    auto recording = std::make_shared<MatchRecording>();
    auto move = std::make_shared<RecordedActionMove>(1, Coord{2, 6});
    // A record at 60 seconds keeps the replay from finishing during the test: the 200 frames below
    // cover only about 23 seconds of replay time, even with the last 80 of them at 10x.
    move->WhenIdidit = 60.0f;
    recording->Actions = {move};
    PlayBack& playback = Replay(recording);
    auto* scheme = dynamic_cast<ReplayControlScheme*>(InputServices::MenuControlScheme.get());
    ASSERT_TRUE(scheme) << "the speed control takes the direction inputs";
    EXPECT_EQ(input->controlling.back(), ControllingWhat::Menu);
    SetRecordingPlaybackSpeed& speed = *playback._SetRecordingPlaybackSpeed;

    // Right held from normal speed: 2x at once, then a step every half second, up to 10x.
    scheme->SetLastPressedKey(Direction::Right);
    std::vector<float> steps;
    // The direction is reported on every frame, as for a held key, and only changes of speed are
    // noted. After the first step the other four need two seconds, 120 frames, so the remaining 80
    // show that 10x is the top.
    for (int frame = 0; frame < 200; ++frame) {
        const float before = engine::Time::timeScale;
        scheme->AxisOne(Direction::Right);
        if (engine::Time::timeScale != before) steps.push_back(engine::Time::timeScale);
        RunFrames(1);
    }
    EXPECT_EQ(steps, (std::vector<float>{2, 4, 6, 8, 10}));
    // Up is no speed direction and leaves the index at 9, the entry for 10x. Normal speed is entry
    // 4 and the pause entry 0.
    scheme->AxisOne(Direction::Up);
    EXPECT_EQ(speed.speedIndex, 9);

    // A new press of left acts at once, whatever the last change.
    for (int i = 0; i < 9; ++i) {
        RunFrames(1);
        scheme->SetLastPressedKey(Direction::Left);
        scheme->AxisOne(Direction::Left);
    }
    EXPECT_EQ(speed.speedIndex, 0);
    EXPECT_EQ(engine::Time::timeScale, 0);
    const float clock = playback.ReplayClock();
    // Frames go on while the time scale is 0, so a clock that moved here would be counting
    // unscaled time.
    RunFrames(FramesFor(1));
    EXPECT_EQ(playback.ReplayClock(), clock) << "paused, the replay clock stands still";
    const engine::Text& label = *speed.SpeedCanvas->SpeedTxtDisplay;
    EXPECT_EQ(label.text, "0X");
    // The game time is stopped at this point, so a label timed by it would stay up for as long as
    // the pause lasts.
    RunFrames(FramesFor(ReplaySpeedCanvas::ShowTime));
    EXPECT_FALSE(label.gameObject()->activeSelf()) << "the label hides on real time";
}

TEST_F(ReplayTest, DemoAndIntroReplaysKeepTheirSpeed) {
    for (const bool demo : {true, false}) {
        // The service is emptied before each launch. A scheme left by an earlier arena would
        // otherwise look as if this replay had installed one.
        InputServices::MenuControlScheme.reset();
        auto recording = std::make_shared<MatchRecording>();
        recording->MatchData = TwoSeats();
        gm().CustomMatchReplayLaunched(recording, demo, !demo);
        PlayArena();
        EXPECT_FALSE(InputServices::MenuControlScheme);
    }
}

// A decided lobby round, live or replayed, goes on in slow motion without input for three real
// seconds, then the lobby (or the replay list) opens at normal speed; the replay's speed keys no
// longer change the speed meanwhile.
TEST_F(ReplayTest, ALobbyRoundEndsInSlowMotionThatTheSpeedKeysCannotChangeThenTheMenusRunAtNormalSpeed) {
    // The local coordination takes the place of the online service the fixture set up, and the
    // fixture's pointer is cleared so that nothing here goes through the replaced one.
    Service<OnlineServices>::Install(std::make_unique<LocalMatchCoordination>());
    online = nullptr;
    // The end of the round loads the main menu, so that scene needs something to build it.
    engine::SceneManager::Register(Constants::SceneName_MainMenu, [] { engine::CreateGameObject("MenuScene"); });
    for (const bool replay : {false, true}) {
        // The live round starts from another menu than the lobby, which proves that the round's
        // end sets the lobby itself. The replay must leave its own choice untouched.
        FrontEndServices::WhichMenuToGoto = replay ? Menus::ReplayViewer : Menus::StartMenu;
        // Without this, the finished round of the first pass would still count as over in the
        // second.
        Online().ClearMatchCoordination();
        SetRecordingPlaybackSpeed* speed = nullptr;
        if (replay) {
            auto recording = std::make_shared<MatchRecording>();
            recording->Actions = {std::make_shared<RecordedActionPlayerDie>(2)};
            speed = Replay(recording)._SetRecordingPlaybackSpeed.get();
            // The loop stops on the frame that decides the round, because the wait measured below
            // starts there. The length of the lead-in bounds it if the death never comes.
            for (int i = 0; i < FramesFor(PlayBack::LeadIn) && !Online().RoundIsOver(); ++i) RunFrames(1);
        } else {
            gm().CustomMatchLaunched(TwoSeats());
            PlayArena();
            Refs::Ref->GetPlayer<Player>(2)->Died();
        }
        ASSERT_TRUE(Online().RoundIsOver()) << replay;
        EXPECT_FLOAT_EQ(engine::Time::timeScale, Constants::SlowMoTimeScale) << replay;
        EXPECT_EQ(input->controlling.back(), ControllingWhat::Nothing);
        if (speed) {
            // From normal speed, entry 4, one step leads to entry 5, which would be 2x if the
            // round were still running.
            speed->IncreaseSpeed();
            EXPECT_EQ(speed->speedIndex, 5) << "the step still moves";
            EXPECT_FLOAT_EQ(engine::Time::timeScale, Constants::SlowMoTimeScale) << "but the speed stays";
            EXPECT_FALSE(speed->SpeedCanvas->SpeedTxtDisplay->gameObject()->activeSelf()) << "and no speed is shown";
        }
        // Two frames before the end of the wait the slow motion must still hold. Three more frames
        // go one past it, and by then both the speed and the scene have changed.
        RunFrames(FramesFor(GameMaster::RoundOverWait) - 2);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, Constants::SlowMoTimeScale) << "three seconds of real time";
        RunFrames(3);
        EXPECT_FLOAT_EQ(engine::Time::timeScale, 1) << replay;
        EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_MainMenu) << replay;
        EXPECT_EQ(FrontEndServices::WhichMenuToGoto, replay ? Menus::ReplayViewer : Menus::Lobby);
    }
}

TEST(ReplaySpeedCanvasTest, SpeedsShowInTheDefaultNumberText) {
    // Whole speeds show no decimals and fractions show just the digits they need, so 10 is not
    // written as 10.00.
    EXPECT_EQ(ReplaySpeedCanvas::SpeedText(1), "1X");
    EXPECT_EQ(ReplaySpeedCanvas::SpeedText(0.25f), "0.25X");
    EXPECT_EQ(ReplaySpeedCanvas::SpeedText(10), "10X");
}

}  // namespace
}  // namespace matchtest
