// The hub room and the practice arena walked headless with raw key events, as a person at the
// keyboard walks them: every doorway, the lift, the colour and volume tiles
// and the practice arena's exit tile.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "arena/PowerNode.h"
#include "arena/energy/GhostPgenGlow.h"
#include "core/Constants.h"
#include "engine/Audio.h"
#include "engine/SceneManager.h"
#include "frontend/world/HubRoom.h"

namespace apptest {
namespace {

// The room's cells (HubRoom.cpp): player 1 starts at (2, 5); the doorways stand at (6, 9) (a local
// match), (9, 9) (the online search) and (12, 9) (the tutorial); colour tiles run from (6, 6) for
// palettes 0 to 7, the volume row from (5, 3) for seven tiles; the lift is at (11, 1).
constexpr Coord Start{2, 5};

class MenuWorldWalkTest : public GameTest {
protected:
    ~MenuWorldWalkTest() override { engine::AudioMixer::Main().SetFloat(Constants::PPMasterVolume, 0); }

    static float MasterLevel() {
        float level = 1;
        engine::AudioMixer::Main().GetFloat(Constants::PPMasterVolume, level);
        return level;
    }
    std::string Scene() const { return engine::SceneManager::ActiveSceneName(); }

    // Walks player 1 with a pad as a person does: each step ("D" right, "A" left, "W" up, "S"
    // down) pushes the left stick fully that way (or holds that d-pad button) until the player
    // stands on the next cell, then lets go.
    enum class PadPart { Stick, Dpad };
    void PadPath(const std::string& path, PadPart part = PadPart::Stick) {
        for (char dir : path) {
            engine::DeviceStep push, letGo;
            push.pad = 1;
            if (part == PadPart::Stick) {
                push.kind = engine::DeviceStep::Kind::PadAxis;
                push.axis = dir == 'D' || dir == 'A' ? 0 : 1;
                push.value = dir == 'D' || dir == 'W' ? 1 : -1;
                letGo = push;
                letGo.value = 0;
            } else {
                push.kind = engine::DeviceStep::Kind::PadButton;
                push.button = dir == 'W' ? 11 : dir == 'D' ? 12 : dir == 'S' ? 13 : 14;
                push.press = engine::DeviceStep::Press::Down;
                letGo = push;
                letGo.press = engine::DeviceStep::Press::Up;
            }
            HeldUntilStepped(push, letGo, dir == 'D' || dir == 'A');
        }
    }
};

TEST_F(MenuWorldWalkTest, TheHubIsItsOwnSceneWithPlayerOneAloneAndNoCountIn) {
    Begin("hub");
    EXPECT_EQ(Scene(), HubRoom::SceneName);
    EXPECT_EQ(CellOf(1), Start);
    EXPECT_EQ(Match().Players.size(), 1u) << "the lift waits for every player: nobody is parked";
    WalkPath("D");
    EXPECT_EQ(CellOf(1), Start + Coord(1, 0)) << "walked at once";
    EXPECT_LE(OffMiddle(true), MiddleReach) << "let go on the cell, the character stands on it";
    EXPECT_LE(OffMiddle(false), MiddleReach);
}

TEST_F(MenuWorldWalkTest, AColourTileRecoloursThePlayerAndTheLiftKeepsItAsTheMenusColour) {
    Begin("hub");
    // Up to the colour row, along it to palette 3, then down and right into the lift's area.
    WalkPath("WDDDDDDD");
    ASSERT_EQ(CellOf(1), Coord(9, 6));
    EXPECT_EQ(P(1).Pinfo->Appearance.Colour, 3);
    EXPECT_EQ(P(1).Colour, Refs::Ref->GetPalette(3));
    EXPECT_NE(Refs::Ref->LocalAppearance.Colour, 3) << "kept only when the room closes";
    WalkPath("SSSSSDDD");
    Frames(3);
    EXPECT_EQ(Scene(), Constants::SceneName_MainMenu) << "the lift leads to the menus";
    EXPECT_EQ(Refs::Ref->LocalAppearance.Colour, 3);
}

TEST_F(MenuWorldWalkTest, WalkingAlongTheVolumeRowSetsTheMixerTileByTile) {
    Begin("hub");
    WalkPath("SSDDD");
    ASSERT_EQ(CellOf(1), Coord(5, 3));
    EXPECT_FLOAT_EQ(MasterLevel(), -80) << "the first tile is silence";
    struct Case {
        const char* steps;
        int tile;
        float decibels;  // -30 + 30 * tile / 6
    };
    for (const Case c : {Case{"D", 1, -25}, Case{"DD", 3, -15}, Case{"DDD", 6, 0}, Case{"AA", 4, -10}}) {
        WalkPath(c.steps);
        ASSERT_EQ(CellOf(1), Coord(5 + c.tile, 3));
        EXPECT_FLOAT_EQ(MasterLevel(), c.decibels) << "tile " << c.tile;
    }
    engine::PlayerPrefs::Unload();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Constants::PPMasterVolume)) << "the room's row never stores";
}

TEST_F(MenuWorldWalkTest, TheLocalMatchDoorwayStartsATwoPlayerMatchOnArena) {
    Begin("hub");
    WalkPath("WWWWDDDD");
    Frames(3);
    EXPECT_EQ(Scene(), Constants::SceneName_Arena);
    EXPECT_EQ(Match().MatchType, SpecialMatchType::Local);
    EXPECT_EQ(Match().Players.size(), 2u);
    ASSERT_TRUE(Match().Map);
    EXPECT_EQ(Match().Map->MapType, DefaultMapType::Arena);
}

TEST_F(MenuWorldWalkTest, TheTutorialDoorwayStartsTheTutorial) {
    Begin("hub");
    // Along the top row, clear of the other doorways, then down onto it.
    WalkPath("DDWWWWWDDDDDDDDS");
    Frames(3);
    EXPECT_EQ(Scene(), Constants::SceneName_Arena);
    EXPECT_EQ(Match().MatchType, SpecialMatchType::Tutorial);
}

TEST_F(MenuWorldWalkTest, TheOnlineDoorwayOpensThePracticeArenaWhoseExitTileLeadsBackToTheMenus) {
    Begin("hub");
    WalkPath("DDWWWWWDDDDDS");
    Frames(3);
    EXPECT_EQ(Match().MatchType, SpecialMatchType::Practice);
    ASSERT_EQ(CellOf(1), Start);
    // Offline there is no search to wait for: down the free column and left through the door.
    WalkPath("SSSSSA");
    ASSERT_EQ(CellOf(1), Coord(1, 0));
    WalkPath("A");
    Frames(3);
    EXPECT_EQ(Scene(), Constants::SceneName_MainMenu);
}

TEST_F(MenuWorldWalkTest, APadWalksPlayerOneWithItsStickOrItsDpadOntoAColourTileAndIntoTheLift) {
    Begin("hub");
    PadPath("WDDDD");
    PadPath("DDD", PadPart::Dpad);
    ASSERT_EQ(CellOf(1), Coord(9, 6));
    EXPECT_EQ(P(1).Pinfo->Appearance.Colour, 3);
    WalkPath("S");
    EXPECT_EQ(CellOf(1), Coord(9, 5)) << "the keys still walk beside the pad";
    PadPath("SSSSDDD");
    Frames(3);
    EXPECT_EQ(Scene(), Constants::SceneName_MainMenu);
    EXPECT_EQ(Refs::Ref->LocalAppearance.Colour, 3);
}

TEST_F(MenuWorldWalkTest, ThePracticeArenasFuelNodesEachShowAGhostReactorPulsingBetweenItsAlphas) {
    Begin("practice");
    const std::vector<PowerNode*> nodes = engine::FindObjectsOfType<PowerNode>();
    const std::vector<ghostPgenGlow*> ghosts = engine::FindObjectsOfType<ghostPgenGlow>();
    ASSERT_FALSE(nodes.empty());
    ASSERT_EQ(ghosts.size(), nodes.size());
    for (const ghostPgenGlow* ghost : ghosts)
        EXPECT_NE(ghost->transform().parent()->gameObject()->GetComponent<PowerNode>(), nullptr);
    float faintest = 1, brightest = 0;
    for (int frame = 0; frame < 150; ++frame) {
        Frames(1);
        const float alpha = ghosts.front()->Ren->color.a;
        faintest = std::min(faintest, alpha);
        brightest = std::max(brightest, alpha);
    }
    EXPECT_NEAR(faintest, 0.25f, 0.02f);
    EXPECT_NEAR(brightest, 0.7f, 0.02f);
}

}  // namespace
}  // namespace apptest
