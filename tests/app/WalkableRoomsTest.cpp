/*
 * Checks floor tiles and lifts that act on where the players stand: a colour tile, a doorway and a
 * lift. The tile tests start a match, lay a tile one cell to the right of player 1 and hold a key
 * until the player has moved onto it, then look at the player, the match or the arena. The lift
 * tests place the lift one cell to the left and only let frames pass, since its area decides who
 * is aboard. Begin has to come first in each test, because the cells are worked out from where the
 * players stand.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/SceneManager.h"
#include "frontend/world/Pickers.h"
#include "frontend/world/Portal.h"
#include "match/StepOnDo.h"

namespace apptest {
namespace {

using engine::KeyCode;

// Tiles laid beside player 1 in a local match, walked onto with its keys.
class WalkableRoomsTest : public GameTest {
protected:
    // A tile on that cell with the component T that owns it, set up before it wakes.
    template <class T>
    T& LayTile(Coord cell, bool onlyOnce = true) {
        engine::GameObject* object = engine::CreateGameObject("Tile");
        // Kept inactive while it is put together, so that the components wake with the cell, the
        // block link and the flags already in place.
        object->SetActive(false);
        auto* tile = object->AddComponent<StepOnDo>();
        auto* block = object->AddComponent<Block>();
        block->SpawnArtOnAwake = false;
        block->Position = cell;
        tile->_Block = block;
        tile->OnlyFireOnce = onlyOnce;
        T* owner = object->AddComponent<T>();
        object->SetActive(true);
        return *owner;
    }
    // The portal stands on an object of its own and leads nowhere by itself until the caller
    // points a door or lift at it. The scene name is given only with the Scene destination.
    Portal& PortalTo(PortalDestinations where, const std::string& scene = "") {
        auto* portal = engine::CreateGameObject("Portal")->AddComponent<Portal>();
        portal->DestType = where;
        portal->DestinationSceneName = scene;
        return *portal;
    }
    // Holds the key until the player's cell changes, for at most 60 frames, so a blocked player
    // ends the wait instead of hanging the test. The 20 frames after the release let the step and
    // what it sets off play out.
    void StepRight() {
        const Coord from = CellOf(1);
        engine::Input::PressKey(KeyCode::D);
        for (int i = 0; i < 60 && CellOf(1) == from; ++i) Frames(1);
        engine::Input::ReleaseKey(KeyCode::D);
        Frames(20);
    }
};

TEST_F(WalkableRoomsTest, AColourTileRecoloursThePlayerAndClosingTheRoomKeepsTheColour) {
    Begin();
    ColorPicker& tile = LayTile<ColorPicker>(CellOf(1) + Coord(1, 0));
    tile.Init(Refs::Ref->GetPalette(5), 5);
    auto* room = engine::CreateGameObject("Room")->AddComponent<SaveCustomizations>();
    StepRight();
    EXPECT_EQ(P(1).Pinfo->Appearance.Colour, 5);
    EXPECT_EQ(P(1).Colour, Refs::Ref->GetPalette(5));
    room->gameObject()->SetActive(false);
    EXPECT_EQ(Refs::Ref->LocalAppearance.Colour, 5);
}

TEST_F(WalkableRoomsTest, AColourTileNotSetUpDoesNothing) {
    Begin();
    const int before = P(1).Pinfo->Appearance.Colour;
    LayTile<ColorPicker>(CellOf(1) + Coord(1, 0));
    StepRight();
    EXPECT_EQ(P(1).Pinfo->Appearance.Colour, before);
}

TEST_F(WalkableRoomsTest, ADoorwayStartsAMatchThroughItsPortal) {
    Begin();
    Doorway& door = LayTile<Doorway>(CellOf(1) + Coord(1, 0));
    door._Portal = &PortalTo(PortalDestinations::LocalMatch);
    // Holding the old match keeps it alive, so a new one cannot be given the same address and be
    // taken for it.
    const std::shared_ptr<OldMatch> before = GameMaster::Current()->_Match;
    const engine::Handle<ArenaRefs> arena = ArenaRefs::Instance;
    StepRight();
    EXPECT_NE(GameMaster::Current()->_Match, before) << "a new local match";
    EXPECT_NE(ArenaRefs::Instance, arena) << "in a new arena";
}

TEST_F(WalkableRoomsTest, ALiftLeavesOnlyOnceEveryPlayerStandsInItsArea) {
    Begin();
    engine::GameObject* object = engine::CreateGameObject("Lift");
    object->SetActive(false);
    auto* block = object->AddComponent<Block>();
    block->SpawnArtOnAwake = false;
    const Coord liftCell = CellOf(1) - Coord(1, 0);
    block->Position = liftCell;
    auto* lift = object->AddComponent<Elevator>();
    lift->block = block;
    lift->_Portal = &PortalTo(PortalDestinations::Scene, Constants::SceneName_MainMenu);
    object->SetActive(true);
    Frames(5);
    EXPECT_TRUE(lift->on) << "player 2 stands elsewhere";
    EXPECT_FALSE(lift->EveryoneAboard());
    // Widened to take in player 2's cell as well.
    const Coord a = CellOf(1) - liftCell, b = CellOf(2) - liftCell;
    lift->avtivationArea = CoordRect({std::min(a.x, b.x), std::min(a.y, b.y)},
                                     {std::abs(a.x - b.x) + 1, std::abs(a.y - b.y) + 1});
    Frames(3);
    EXPECT_EQ(world.activeScene(), Constants::SceneName_MainMenu);
}

TEST_F(WalkableRoomsTest, ALiftTurnedOffNeverLeaves) {
    Begin();
    engine::GameObject* object = engine::CreateGameObject("Lift");
    object->SetActive(false);
    auto* block = object->AddComponent<Block>();
    block->SpawnArtOnAwake = false;
    block->Position = CellOf(1) - Coord(1, 0);
    auto* lift = object->AddComponent<Elevator>();
    lift->block = block;
    // Wide enough to hold both players, so an empty place cannot be the reason the lift stays.
    lift->avtivationArea = CoordRect({-500, -500}, {1000, 1000});
    lift->_Portal = &PortalTo(PortalDestinations::Scene, Constants::SceneName_MainMenu);
    lift->ActivateAuto = false;
    object->SetActive(true);
    Frames(5);
    EXPECT_FALSE(lift->on);
    lift->TurnOn();
    lift->TurnOff();
    Frames(5);
    EXPECT_NE(world.activeScene(), Constants::SceneName_MainMenu);
}

}  // namespace
}  // namespace apptest

