/*
 * Walks player 1 over a slider made of floor tiles and checks that the mixer level, the drawn line
 * and the sound follow; a last test covers the practice arena's message screen. LaySlider builds
 * the whole chain: the tiles belong to the slider, and the volume control is given the slider,
 * line, sound and mixer parameter. Step then moves the player one cell and Level reads back the
 * result. Begin must run before LaySlider, which starts the row at the player's cell.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/RendererLines.h"
#include "frontend/options/VolumeControl.h"
#include "frontend/world/TV.h"
#include "frontend/world/MySlider.h"
#include "match/StepOnDo.h"

namespace apptest {
namespace {

using engine::KeyCode;

// A room's volume slider laid along player 1's row: seven floor tiles from its spawn cell to the
// right, and a line spanning them (one unit a tile) whose end shows the level.
class WalkableTilesTest : public GameTest {
protected:
    static constexpr int TileCount = 7;

    // The mixer is shared by the whole process, so the level the walk left behind is set back to 0
    // for the tests that follow.
    ~WalkableTilesTest() override { engine::AudioMixer::Main().SetFloat(Constants::PPSFXVolume, 0); }

    void LaySlider() {
        const Coord start = CellOf(1);
        engine::GameObject* root = engine::CreateGameObject("VolumeSlider");
        slider = root->AddComponent<MySlider>();
        for (int i = 0; i < TileCount; ++i) {
            engine::GameObject* tileObject = engine::CreateGameObject("Step");
            auto* tile = tileObject->AddComponent<StepOnDo>();
            auto* block = tileObject->AddComponent<Block>();
            block->Position = start + Coord(i, 0);
            tile->_Block = block;
            // A tile fires once per visit and is ready again after the player steps off, which the
            // walk back onto tile 5 needs.
            tile->OnlyFireOnce = tile->ResetWhenStepOff = true;
            slider->Steps.emplace_back(tile);
        }
        line = root->AddComponent<engine::LineRenderer>();
        // Tile centres lie at 0 to 6, so the line runs from -0.5 to 6.5, half a tile beyond the
        // outer centres and seven units in all.
        line->positions = {{-0.5f, 0, 0}, {TileCount - 0.5f, 0, 0}};
        sfx = root->AddComponent<engine::AudioSource>();
        sfx->clip = std::make_shared<engine::AudioClip>("blip", 0.2f);
        volume = root->AddComponent<VolumeControl>();
        volume->Slider = slider;
        volume->Lren = line;
        volume->SFX = sfx;
        volume->AudioLevelName = Constants::PPSFXVolume;
    }
    // Walks one cell in that direction and stops there.
    void Step(KeyCode key) {
        const Coord from = CellOf(1);
        engine::Input::PressKey(key);
        for (int i = 0; i < 60 && CellOf(1) == from; ++i) Frames(1);
        engine::Input::ReleaseKey(key);
        Frames(20);
        // The absolute difference accepts a step to either side. A fatal failure here ends only
        // this helper, not the test that called it.
        ASSERT_EQ(std::abs(CellOf(1).x - from.x), 1) << "the player did not take one step";
    }
    static float Level() {
        // No test here expects a level of 1, so a read that sets nothing shows up as a mismatch.
        float level = 1;
        engine::AudioMixer::Main().GetFloat(Constants::PPSFXVolume, level);
        return level;
    }

    MySlider* slider = nullptr;
    engine::LineRenderer* line = nullptr;
    engine::AudioSource* sfx = nullptr;
    VolumeControl* volume = nullptr;
};

TEST_F(WalkableTilesTest, WalkingAcrossTheVolumeSliderSetsTheMixerMovesTheLineAndPlaysWithoutStoring) {
    Begin();
    LaySlider();
    struct Case {
        KeyCode step;  // taken before the check; none for the spawn tile
        int tile;
        float decibels;  // -80 on the first tile, then -30 + 30 * tile / 6
    };
    // The walk goes up through all seven tiles and then one back, so tile 5 must give -5 both when
    // reached from the left and from the right.
    const Case cases[] = {
        {KeyCode::None, 0, -80}, {KeyCode::D, 1, -25}, {KeyCode::D, 2, -20}, {KeyCode::D, 3, -15},
        {KeyCode::D, 4, -10},    {KeyCode::D, 5, -5},  {KeyCode::D, 6, 0},   {KeyCode::A, 5, -5},
    };
    const Coord start = CellOf(1);
    Frames(1);
    for (const Case& c : cases) {
        if (c.step != KeyCode::None) Step(c.step);
        ASSERT_EQ(CellOf(1), start + Coord(c.tile, 0));
        EXPECT_FLOAT_EQ(Level(), c.decibels) << "tile " << c.tile;
        // The end moves in sixths of the full length: tile 0 gives -0.5, a line without length,
        // tile 3 gives 3 and tile 6 gives 6.5, the end it was laid with.
        EXPECT_NEAR(line->GetPosition(1).x, -0.5f + TileCount * c.tile / 6.0f, 1e-4) << "tile " << c.tile;
        EXPECT_TRUE(sfx->isPlaying()) << "tile " << c.tile;
        // Silenced so that the check on the next tile can pass only if the sound was started
        // again.
        sfx->Stop();
    }
    EXPECT_EQ(slider->Listeners.size(), static_cast<std::size_t>(TileCount));
    engine::PlayerPrefs::Unload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Constants::PPSFXVolume)) << "the room's slider never stores";
}

TEST_F(WalkableTilesTest, ALineNoLongerThanOneTileGivesSilenceOnTheFirstTileAndFullVolumeBeyond) {
    Begin();
    LaySlider();
    // Replaces the seven-unit line before the first frame runs, so no frame sees the long one. Its
    // end has to stay at 1 after the step as well.
    line->positions = {{0, 0, 0}, {1, 0, 0}};
    Frames(1);
    EXPECT_FLOAT_EQ(Level(), -80);
    Step(KeyCode::D);
    EXPECT_FLOAT_EQ(Level(), 0);
    EXPECT_FLOAT_EQ(line->GetPosition(1).x, 1);
}

TEST_F(WalkableTilesTest, ThePracticeArenaTurnsItsMessageScreenOnAndAFadedMessageGoesInThreeSeconds) {
    GameMaster* gm = GameStart::Begin();
    ASSERT_TRUE(gm);
    gm->StartSearch();
    PlayUntilNewArena();
    ASSERT_TRUE(TV::Instance) << "the practice arena's screen is on";
    FrontEnd().FadeTVText("Searching for Match", 3);
    const engine::Text& text = *TV::Instance->TeleText;
    EXPECT_EQ(text.text, "Searching for Match");
    EXPECT_FLOAT_EQ(text.color.a, 1);
    // Three seconds at 60 frames each make 180 frames; the one more puts the check past the end of
    // the fade.
    Frames(3 * 60 + 1);
    EXPECT_FLOAT_EQ(text.color.a, 0);
}

}  // namespace
}  // namespace apptest
