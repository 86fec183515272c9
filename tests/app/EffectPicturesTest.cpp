// The arena's small effects as a player sees them, each as a strip of moments side by side (kept
// beside the other pictures in tests/app/pictures; BEAMFIELD_WRITE_PICTURES=1 makes them again, to
// be looked at before they are kept). Shakes and swings are drawn over a faint copy of their rest
// pose, so that the few pixels they move read as the gap between the two.

#include <gtest/gtest.h>

#include "FilmStrip.h"
#include "GameFixture.h"
#include "arena/BaseManager.h"
#include "arena/Infrastructure.h"
#include "arena/PowerNode.h"
#include "arena/TeamsManager.h"
#include "arena/art/Blinkers.h"
#include "arena/art/FlareUp.h"
#include "arena/art/GrowEffects.h"
#include "arena/art/Scaler.h"
#include "arena/art/Shake.h"
#include "arena/art/Wobble.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorBeam.h"
#include "core/Prefabs.h"
#include "engine/Camera.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/UIElements.h"
#include "engine/UIEventSystem.h"
#include "frontend/effects/SceneFixers.h"
#include "match/DisplayScore.h"
#include "match/ThreeTwoOneGo.h"

namespace apptest {
namespace {

class EffectPicturesTest : public GameTest {
protected:
    // Frames the main camera on a spot of the arena, seeing halfHeight world units above and below
    // it; the camera's tremble then shakes about there.
    static void FrameOn(const engine::Vector3& at, float halfHeight) {
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        engine::Transform& t = camera->transform();
        t.SetPosition({at.x, at.y, t.position().z});
        camera->orthographicSize = halfHeight;
        if (Shake* trembler = Shake::CameraTrembler.get()) trembler->OrigPositon = t.position();
    }
    // A window of the screen, w x h pixels, centred on its middle.
    static SDL_Rect Middle(int w, int h) {
        return {(engine::Screen::width() - w) / 2, (engine::Screen::height() - h) / 2, w, h};
    }
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    engine::Text& Score(int team) { return *engine::FindObjectOfType<DisplayScore>()->Scores.at(team - 1).get(); }

    // A round button in the middle of the screen whose picture is a ring until the pointer is over
    // it or it is selected, then a filled disc; with the event system that feeds it.
    ChangeImageOnMouseOver& SwappingButton() {
        engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* object = engine::CreateGameObject("Button");
        object->transform().SetPosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f, 0});
        object->AddComponent<engine::UIRect>()->size = {80, 80};
        auto* display = object->AddComponent<engine::Image>();
        display->sprite = "Ring";
        display->color = {0.3f, 0.8f, 1, 1};
        auto* button = object->AddComponent<ChangeImageOnMouseOver>();
        button->Display = display;
        button->MouseOverSprite = "Disc";
        button->MouseNotOverSprite = "Ring";
        return *button;
    }
};

TEST_F(EffectPicturesTest, ABaseAboutToFallShakesHardForEveryFrameItIsHit) {
    Begin();
    Infrastructure* base = BaseManager::Instance->GetABaseOfThisTeam(P(2).PlayerTeamNum());
    ASSERT_NE(base, nullptr);
    // Its left edge against the floor.
    FrameOn(base->transform().position() + engine::Vector3{-0.4f, 0.5f, 0}, 1.5f);
    FilmStrip strip(Middle(360, 360));
    strip.TakeRest(world);
    for (int hit = 0; hit < 4; ++hit) {
        base->TakeDamage(base->HP / 20);  // a third of a second to live at this rate
        Frames(1);
        strip.Take(world);
    }
    Frames(1);  // no hit: back at rest
    strip.Take(world);
    EXPECT_TRUE(strip.LooksLikeKept("effect-block-shake"));
}

TEST_F(EffectPicturesTest, TheCameraTremblesLessAndLessForASecondAndSettlesWhereItWas) {
    Begin();
    FrameOn(BaseManager::Instance->GetABaseOfThisTeam(P(1).PlayerTeamNum())->transform().position(), 2.5f);
    Frames(1);
    FilmStrip strip(Middle(300, 420));
    strip.TakeRest(world);
    Shake::TrembleCamera();
    int at = 0;
    for (int frame : {1, 12, 24, 36, 61}) {  // the last after the second is up
        Frames(frame - at), at = frame;
        strip.Take(world);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-camera-tremble"));
}

// The pop grows from the scale it captured to twice it over 0.4 s.
TEST_F(EffectPicturesTest, AScalePopSwellsACharacterToTwiceItsSize) {
    Begin();
    FrameOn(P(1).transform().position(), 1.5f);
    auto* pop = P(1).gameObject()->AddComponent<Scaler>();
    FilmStrip strip(Middle(300, 300));
    strip.TakeRest(world);
    pop->Go();
    for (int step = 0; step < 5; ++step) {
        strip.Take(world);
        Frames(6);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-scale-pop"));
}

TEST_F(EffectPicturesTest, AScaleUpWaitsItsDelayThenGrowsToItsTarget) {
    Begin();
    FrameOn(P(2).transform().position(), 1.5f);
    auto* grow = P(2).gameObject()->AddComponent<ScaleUp>();
    grow->Delay = 0.1f;
    grow->TargetScale = 1.8f;
    grow->ScaleTime = 0.3f;
    FilmStrip strip(Middle(300, 300));
    strip.TakeRest(world);
    grow->ScaleNow();
    for (int step = 0; step < 5; ++step) {
        strip.Take(world);
        Frames(5);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-scale-up"));
}

// The muzzle's ball flares from a fifth of its size past its full size and settles, over 0.25 s.
TEST_F(EffectPicturesTest, ABeamsBallFlaresAsTheBeamStarts) {
    Begin();
    const engine::Vector3 muzzle{4, 3.5f, 0};
    auto* beam = engine::Instantiate<ZaptorBeam>(Prefabs().ZaptorBeam, muzzle, engine::Vector3{});
    ASSERT_NE(beam, nullptr);
    beam->Setup(Refs::Ref->Teams().GetTeamColour(1));
    beam->SetRotation(Direction::Right);
    beam->SetWidth(DamageType::ThreeMega);
    beam->SetPointBlank(false);
    beam->SetBeamLength(muzzle + engine::Vector3{6, 0, 0});
    FrameOn(beam->ZaptorBeamZaptorend->transform().position(), 1);
    beam->StartZapting();
    FilmStrip strip(Middle(240, 300));
    int at = 0;
    for (int frame : {1, 3, 6, 9, 12, 18}) {
        Frames(frame - at), at = frame;
        strip.Take(world);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-ball-flare"));
}

// Single-frame blinks whose gaps shrink from half a second to under a frame over two seconds:
// twenty-two frames in a row from 1.75 s, the gaps closing to every other frame.
TEST_F(EffectPicturesTest, AFlashBlinksFasterAndFasterDownToEveryOtherFrame) {
    Begin();
    const engine::Vector3 centre = engine::Camera::main()->transform().position();
    engine::GameObject* spot = engine::CreateGameObject("Blinker");
    spot->transform().SetPosition({centre.x, centre.y - 1, 0});
    auto* sprite = spot->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "Flash";
    sprite->sortingLayerName = "ultraontop";
    auto* flash = spot->AddComponent<Flash>();
    flash->Spren = sprite;
    flash->TotalTime = 2;
    flash->StartInterval = 0.5f;
    flash->EndInterval = 0.01f;
    Seconds(1.75f);
    FilmStrip strip({608, 388, 56, 56});
    for (int frame = 0; frame < 22; ++frame) {
        Frames(1);
        strip.Take(world);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-flash"));
}

// 1 s shown, 0.4 s hidden, on real time: it keeps blinking while the game is paused.
TEST_F(EffectPicturesTest, ATextBlinksOnItsRhythmWhileTheGameIsPaused) {
    Begin();
    engine::Text& score = Score(2);
    score.gameObject()->AddComponent<EnableOnOff>()->Txt = &score;
    engine::Time::timeScale = 0;
    FilmStrip strip({1050, 40, 160, 120});
    int at = 0;
    for (int frame : {30, 72, 114, 156}) {  // 0.5 s shown, 1.2 s hidden, 1.9 s shown, 2.6 s hidden
        Frames(frame - at), at = frame;
        strip.Take(world);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-text-blink"));
}

// A fuel node's looks swing between their rest size and a quarter more, and a light on them
// brightens as they swell: five moments of one swing over the node's rest size.
TEST_F(EffectPicturesTest, AFuelNodeWobblesAndItsLightSwellsWithIt) {
    Begin();
    PowerNode* node = engine::FindObjectOfType<PowerNode>();
    ASSERT_NE(node, nullptr);
    Wobble& wobble = *node->Wobbler.get();
    FrameOn(node->transform().position(), 1.2f);
    wobble.SetEnabled(false);  // at rest
    auto* light = wobble.gameObject()->AddComponent<WobLight>();
    light->Spot = node->Light;
    FilmStrip strip(Middle(320, 320));
    strip.TakeRest(world);
    wobble.SetEnabled(true);
    const float quarterSwing = 0.5f / wobble.Speed;
    for (int step = 0; step < 5; ++step) {
        strip.Take(world);
        Seconds(quarterSwing);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-wobble-light"));
}

// The count-in's "GO!" fades out over its second.
TEST_F(EffectPicturesTest, TheCountInsGoFadesOutOverItsSecond) {
    GameMaster* gm = GameStart::Begin();
    ASSERT_TRUE(gm);
    std::string error;
    const auto choice = MapChoice::Named("Arena", error);
    ASSERT_TRUE(choice) << error;
    choice->Launch(*gm, false);
    PlayUntilNewArena();
    for (int i = 0; i < 600 && ThreeTwoOneGo::Instance && ThreeTwoOneGo::Instance->StartMessage->text != "GO!"; ++i)
        Frames(1);
    ASSERT_TRUE(ThreeTwoOneGo::Instance);
    FilmStrip strip(Middle(400, 200));
    for (int step = 0; step < 4; ++step) {
        strip.Take(world);
        Frames(18);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-fade"));
}

// A score spins up from nothing over 1.5 s, turning three times about the upright axis: seen face
// on it narrows to an edge and back on every half turn, mirrored while its back is to the player.
TEST_F(EffectPicturesTest, AScoreSpinsUpFromNothingTurningThreeTimes) {
    Begin();
    engine::Text& score = Score(2);
    auto* spin = score.gameObject()->AddComponent<ScaleAndRotate>();
    spin->_Text = &score;
    spin->Go(7);
    FilmStrip strip({1050, 40, 160, 120});
    int at = 0;
    // A sixth of its size with its back turned, a third face on, then ever larger, turned to
    // 72 degrees, its back half-turned, face on, and at its last step just short of whole.
    for (int frame : {15, 30, 36, 48, 60, 72, 100}) {
        Frames(frame - at), at = frame;
        strip.Take(world);
    }
    EXPECT_TRUE(strip.LooksLikeKept("effect-score-spin"));
}

// The pointer (drawn as a small arrow with its tip on the mouse's spot) left of the button, over it,
// then right of it: the button's ring fills while the pointer is over it and empties again.
TEST_F(EffectPicturesTest, AButtonFillsWhileThePointerIsOverIt) {
    ChangeImageOnMouseOver& button = SwappingButton();
    engine::GameObject* pointer = engine::CreateGameObject("Pointer");
    auto* tip = pointer->AddComponent<engine::UIRect>();
    tip->size = {20, 28};
    tip->pivot = {0.5f, 1};
    pointer->AddComponent<engine::Image>()->sprite = "Arrow";
    pointer->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;  // the mouse sees through it
    FilmStrip strip({520, 310, 240, 100});
    const float y = 360;
    for (float x : {550.0f, 640.0f, 730.0f}) {
        MouseTo({x, y});
        pointer->transform().SetPosition({x, engine::Screen::height() - y, 0});
        strip.Take(world);
    }
    EXPECT_EQ(button.Display->sprite, "Ring");
    EXPECT_TRUE(strip.LooksLikeKept("effect-image-on-mouse-over"));
}

// The swap follows the raw mouse and keys: in and out under the pointer, and while the arrow keys
// hold the selection on it.
TEST_F(EffectPicturesTest, AButtonsPictureSwapsAsThePointerOrTheSelectionComesAndGoes) {
    ChangeImageOnMouseOver& button = SwappingButton();
    const std::string& shown = button.Display->sprite;
    MouseTo({100, 100});
    EXPECT_EQ(shown, "Ring");
    MouseTo({620, 350});
    EXPECT_EQ(shown, "Disc") << "the pointer came over it";
    MouseTo({660, 375});
    EXPECT_EQ(shown, "Disc") << "the pointer moved within it";
    MouseTo({900, 360});
    EXPECT_EQ(shown, "Ring") << "the pointer left it";

    engine::GameObject* above = engine::CreateGameObject("Above");
    above->transform().SetPosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f + 100, 0});
    above->AddComponent<engine::UIRect>();
    auto* neighbour = above->AddComponent<engine::Button>();
    neighbour->navigation.down = &button;
    button.navigation.up = neighbour;
    neighbour->Select();
    Frames(1);
    const auto tap = [this](engine::KeyCode key) {
        engine::DeviceStep step;
        step.key = key;
        step.Queue();
        Frames(2);
    };
    tap(engine::KeyCode::DownArrow);
    EXPECT_EQ(shown, "Disc") << "selected";
    tap(engine::KeyCode::UpArrow);
    EXPECT_EQ(shown, "Ring") << "deselected";
}

// On a 4:3 screen the arena's camera widens its view to keep the map's whole width: the bases reach
// the screen's sides, with more of the dark around the arena above and below.
TEST_F(EffectPicturesTest, OnAFourByThreeScreenTheArenaKeepsItsWholeWidth) {
    struct ScreenOfItsOwn {
        ScreenOfItsOwn() { engine::Screen::SetSize(960, 720); }
        ~ScreenOfItsOwn() { engine::Screen::SetSize(1280, 720); }
    } narrow;
    Begin();
    Frames(2);
    FilmStrip strip({0, 0, 960, 720});
    strip.Take(world);
    EXPECT_TRUE(strip.LooksLikeKept("effect-letterbox"));
}

}  // namespace
}  // namespace apptest
