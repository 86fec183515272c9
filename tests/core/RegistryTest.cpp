/*
 * Checks the persistent registry that a spawner creates at scene start, together with the template
 * lookups and small components that are used with it. A scene start empties the arena part
 * (players, grids, teams) but keeps the registry object, the local appearance and the game
 * options. The fixture loads a scene holding just the spawner, and tests reload it to see what
 * survives. Templates, services and the time scale are shared by the whole process, so tests have
 * to put back what they change.
 */
#include "core/References.h"

#include <gtest/gtest.h>

#include "GridFakes.h"
#include "core/ArtSpawner.h"
#include "core/DestroyAfterXTime.h"
#include "core/PersistentObject.h"
#include "core/Prefabs.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "support/TemplateOverride.h"

// The arena's team table and the maps' options record, as far as the registry tests need them.
class TeamsManager {
public:
    // Raised by a test to tell a team table that was reset from one that was kept.
    int Added = 0;
};
class MatchGameOptionsData {
public:
    // The value the registry reports when no match options are pending.
    int MaxZaptorSize = 2;
};

namespace {

class FakeArt : public engine::Component {};

// Hands out a pointer to its own member, so the options are valid only while this service stays
// installed.
class PendingOptions : public OnlineServices {
public:
    MatchGameOptionsData options{5};
    const MatchGameOptionsData* PendingGameOptions() const override { return &options; }
};

class RegistryTest : public ::testing::Test {
protected:
    // The members below are built before this body runs, so the palette override and the world are
    // in place when the scene loads and the spawner asks for them.
    RegistryTest() {
        PersistentTemplate::ClearParts();
        engine::SceneManager::Register(
            "Arena", [] { engine::CreateGameObject("spawner")->AddComponent<PERSISTANTSpawner>(); });
        world.LoadSceneNow("Arena");
    }
    // The installed service is global and would otherwise carry its options into the next test.
    ~RegistryTest() override { Service<OnlineServices>::Uninstall(); }

    // Runs a frame after the request so that the tests look at the registry once the new scene has
    // started.
    void ReloadScene() {
        world.LoadScene("Arena");
        world.RunFrame();
    }

    // Declared before the world so that it is still in force while the world is torn down. Its 11
    // entries are the palette count checked below.
    TemplateOverride testPalettes{
        "Colours", [](engine::GameObject& root) { root.AddComponent<playerColours>()->Players.resize(11); }};
    engine::World world;
};

}  // namespace

TEST_F(RegistryTest, EverySceneStartClearsTheArenaPartOnly) {
    ASSERT_TRUE(Refs::Ref);
    // The plain pointer is kept to compare identity after the reload; equal contents would not
    // prove that it is the same object.
    References* registry = Refs::Ref.get();
    ASSERT_TRUE(registry->gameObject()->persistent());
    EXPECT_EQ(registry->PlayerPaletteCount(), 11);
    EXPECT_NE(registry->Mixer, nullptr);

    // Fills both parts of the registry, so that after the reload the arena entries must be gone
    // and the two settings still there.
    auto* player = world.CreateGameObject("player")->AddComponent<FakePlayer>();
    registry->Players.insert_or_assign(1, engine::Handle<PlayerBase>(player));
    registry->PlayersBySide.insert_or_assign(LeftRight::Left, engine::Handle<PlayerBase>(player));
    auto* block = world.CreateGameObject("wall")->AddComponent<FakeBlock>();
    registry->_SolidsGrid.BuildHere({3, 3}, *block, false);
    registry->PipeGrid.BuildHere({3, 3}, *block, false);
    registry->Teams().Added = 2;
    registry->LocalAppearance.Colour = 4;
    registry->GenericGameOptions().MaxZaptorSize = 3;
    EXPECT_EQ(registry->GetPlayer<FakePlayer>(1), player);

    ReloadScene();
    ASSERT_EQ(Refs::Ref.get(), registry);  // the same persistent registry
    EXPECT_TRUE(registry->Players.empty());
    EXPECT_TRUE(registry->PlayersBySide.empty());
    // A number without a player gives null, which callers have to expect after each scene start.
    EXPECT_EQ(registry->GetPlayer<FakePlayer>(1), nullptr);
    EXPECT_EQ(registry->_SolidsGrid.CellCount(), 0u);
    EXPECT_EQ(registry->PipeGrid.CellCount(), 0u);
    EXPECT_EQ(registry->Teams().Added, 0);
    EXPECT_EQ(registry->LocalAppearance.Colour, 4);
    EXPECT_EQ(registry->GameOptions().MaxZaptorSize, 3);
    EXPECT_EQ(engine::FindObjectsOfType<playerColours>().size(), 1u);  // made once per run
    // The spawner has run twice by now, so it must not add a second registry when one exists.
    EXPECT_EQ(engine::FindObjectsOfType<References>().size(), 1u);
}

TEST_F(RegistryTest, GridsOfTheResetRegistryKnowItsPlayers) {
    // Reloading first means the grid under test is the one left by a reset; it has to find player
    // 2 in the registry to call the block remote.
    ReloadScene();
    auto* remote = world.CreateGameObject("remote")->AddComponent<FakePlayer>();
    remote->remote = true;
    Refs::Ref->Players.insert_or_assign(2, engine::Handle<PlayerBase>(remote));
    auto* block = world.CreateGameObject("wall")->AddComponent<FakeBlock>();
    block->PlayerNum = 2;
    EXPECT_TRUE(Refs::Ref->_SolidsGrid.IsRemote(*block));

    EXPECT_EQ(WhatsMyTeamNum(), 0);  // no player 1 (this device's peer id offline)
    auto* me = world.CreateGameObject("me")->AddComponent<FakePlayer>();
    me->team = 7;
    Refs::Ref->Players.insert_or_assign(1, engine::Handle<PlayerBase>(me));
    EXPECT_EQ(WhatsMyTeamNum(), 7);
}

TEST_F(RegistryTest, PendingMatchOptionsWinOverTheDefaults) {
    // Read before the service is installed to show the default of 2, which the pending 5 then
    // overrides.
    EXPECT_EQ(Refs::Ref->GameOptions().MaxZaptorSize, 2);
    Service<OnlineServices>::Install(std::make_unique<PendingOptions>());
    EXPECT_EQ(Refs::Ref->GameOptions().MaxZaptorSize, 5);
}

TEST_F(RegistryTest, TemplateLookups) {
    const Prefabs& p = *Refs::Ref->_Prefabs;
    EXPECT_EQ(p.GetThing(Things::BankBlock), "Wall");
    EXPECT_EQ(p.GetThing(Things::PowerNode), "FuelNode");
    // An unknown kind still gives a usable template name here, whereas the art and map editor
    // lookups below give null, so only their results need a check.
    EXPECT_EQ(p.GetThing(static_cast<Things>(99)), "Wall");
    EXPECT_EQ(p.GetCharacterArt(3), "Kingdog");
    EXPECT_EQ(p.GetCharacterArt(7), "ZaptorVexa");
    EXPECT_EQ(p.GetMapEditorElement(MapEditorToolMode::Copy), nullptr);
    EXPECT_EQ(*p.GetMapEditorElement(MapEditorToolMode::Trigger), "MapMaker_TriggerZone");
    EXPECT_EQ(*p.GetBlockArt(Things::BankEnergyConnection), "BlockART_Wall");
    EXPECT_EQ(p.GetBlockArt(Things::PipeSegment), nullptr);
}

TEST_F(RegistryTest, ArtSpawnerMakesArtUnderTheBlock) {
    // The template must exist under the name that the art lookup gives for this kind before the
    // spawner is called.
    engine::Templates::Register("BlockART_Pgen",
                                [](engine::GameObject& root) { root.AddComponent<FakeArt>(); });
    engine::GameObject* block = world.CreateGameObject("reactor");
    FakeArt* art = ArtSpawner::SpawnBlockArt<FakeArt>(block->transform(), Things::Pgen);
    ASSERT_NE(art, nullptr);
    EXPECT_EQ(art->transform().parent(), &block->transform());
    // A kind without art yields null instead of an empty object.
    EXPECT_EQ(ArtSpawner::SpawnBlockArt<FakeArt>(block->transform(), Things::Nothing), nullptr);
}

TEST_F(RegistryTest, DestroyAfterXTimeRunsOnScaledTime) {
    auto* timed = world.CreateGameObject("flash")->AddComponent<DestroyAfterXTime>();
    timed->Time = 0.3f;
    const engine::Handle<DestroyAfterXTime> handle(timed);
    // The clock runs at 0.3, so 0.3 of game time lasts 0.3 / 0.3 = 1 real second, which has to end
    // between frame 55 and frame 65.
    engine::Time::timeScale = 0.3f;  // 0.3 s of game time take a second
    world.RunFrames(55);
    EXPECT_TRUE(handle);
    world.RunFrames(10);
    EXPECT_FALSE(handle);
    // The time scale is global, so it is set back for the tests that follow.
    engine::Time::timeScale = 1;
}
