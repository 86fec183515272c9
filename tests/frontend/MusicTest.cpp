/*
 * Drives the menu and arena music components in an almost empty world and checks which track plays
 * and where its clock stands. Playback times are set by hand close to a boundary, then one frame
 * or one call is run, so that each jump shows up as an exact time. In the arena half
 * MusicPlayer::Instance is read only after the frame that follows a pick.
 */
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "frontend/music/MenuLoop.h"
#include "frontend/music/MusicPlayer.h"
#include "frontend/music/SceneMusic.h"
#include "match/SpecialMatchType.h"

namespace {

class MusicTest : public ::testing::Test {
protected:
    engine::World world;
};

TEST_F(MusicTest, TheMenuIntroHandsOverToTheLoopAtTheSameBeatAndTheLoopRepeatsItsMiddle) {
    MenuLoop& music = *SceneMusic::AddMenuMusic(*world.CreateGameObject("scene"));
    music.StartMusic();
    EXPECT_FLOAT_EQ(music.MenuIntro->time(), MenuLoop::leadinLength) << "the lead-in is skipped";
    music.StartMusic();
    EXPECT_FLOAT_EQ(music.MenuIntro->time(), MenuLoop::leadinLength) << "a playing intro is left alone";
    // 12.51 is 0.0095 past the handover point at 12.5005, so the loop has to start at 11.8845 and
    // not at a flat 11.875.
    music.MenuIntro->SetTime(12.51f);
    world.RunFrame();
    EXPECT_FALSE(music.MenuIntro->isPlaying());
    ASSERT_TRUE(music.MatchAll->isPlaying());
    // The loop takes over before this frame moves the music on.
    EXPECT_NEAR(music.MatchAll->time(), 11.875f + (12.51f - 12.5005f), 1e-3f);
    // 74.4 is 0.025 past the loop's end at 74.375. The jump goes back by 62.5 to 11.9, which
    // carries the overshoot along and so keeps the beat.
    music.MatchAll->SetTime(74.4f);
    world.RunFrame();
    EXPECT_NEAR(music.MatchAll->time(), 11.875f + 0.025f, 1e-3f);

    music.StartChillMusic();
    EXPECT_TRUE(music.Chill->activeSelf());
    EXPECT_FALSE(music.MatchAll->isPlaying());
    EXPECT_FALSE(music.MenuIntro->isPlaying());
}

TEST_F(MusicTest, ThePickerPlaysTheCalmMusicWhilePractisingAndTheMatchMusicJumpsToGoOnlyWhenEarly) {
    MusicPicker& picker = *SceneMusic::AddArenaMusic();
    world.RunFrame();
    picker.Pick(static_cast<int>(SpecialMatchType::Practice));
    world.RunFrame();
    EXPECT_TRUE(picker.ChillMusic->activeSelf());
    EXPECT_FALSE(picker.MatchMusic->activeSelf());
    EXPECT_TRUE(MusicPlayer::Instance->Musak->isPlaying()) << "a plain player plays at once";

    picker.Pick(static_cast<int>(SpecialMatchType::Local));
    world.RunFrame();
    MusicPlayer& match = *MusicPlayer::Instance;
    EXPECT_FALSE(match.Musak->isPlaying()) << "the match music waits for the count-in";
    MusicPlayer::StartMusic();
    // 0.9 lies before the go mark at 1.87345, so the call jumps ahead; 2.5 lies past it and must
    // stay, or the music would be pulled back.
    match.Musak->SetTime(0.9f);
    MusicPlayer::GotoGo();
    EXPECT_FLOAT_EQ(match.Musak->time(), 1.87345f);
    match.Musak->SetTime(2.5f);
    MusicPlayer::GotoGo();
    EXPECT_FLOAT_EQ(match.Musak->time(), 2.5f);
    MusicPlayer::StopMusic();
    EXPECT_FALSE(match.Musak->isPlaying());
}

}  // namespace
