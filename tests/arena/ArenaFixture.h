#pragma once
// An arena for the tests: a world on the fixed clock with the persistent registry, twelve palettes,
// the arena's templates and its three managers; stand-ins for players, the match, online play and
// the computer opponents; and helpers that make blocks and bases the way the map loader does.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/InstallFake.h"

#include "arena/ArenaMatchServices.h"
#include "arena/ArenaPlayer.h"
#include "arena/ArenaTemplates.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/Infrastructure.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/TeamsManager.h"
#include "core/PersistentObject.h"
#include "core/References.h"
#include "core/services/AIServices.h"
#include "core/services/OnlineServices.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/MapBase.h"
#include "maps/MatchGameOptionsData.h"
#include "support/TemplateOverride.h"

namespace arenatest {

// Palette i has base colour (i / 20, 0, 0) and highlight (0, i / 20, 0).
inline ColourPalette TestPalette(int i) {
    // Palette 5 has base (0.25, 0, 0) and highlight (0, 0.25, 0). The step of a twentieth keeps
    // all twelve palettes distinct and below full brightness; in palette 0 base and highlight are
    // both black.
    return {engine::Color(float(i) / 20, 0, 0, 1), engine::Color(0, float(i) / 20, 0, 1)};
}

// A player without body or controls: the getters return plain fields that a test may change at any
// time, and the calls from the arena are counted or kept.
class FakePlayer : public ArenaPlayer {
public:
    int num = 1;
    int team = 1;
    LeftRight side = LeftRight::Left;
    bool remote = false;
    PlayerAppearance looks;
    int deaths = 0, hurts = 0;
    // Starts at -1 to tell "never told" from a real ratio of 0.
    float lastDamageRatio = -1;

    bool IsRemote() const override { return remote; }
    int PlayerTeamNum() const override { return team; }
    int GetPlayerNum() const override { return num; }
    LeftRight GetLeftOrRight() const override { return side; }
    PlayerAppearance& GetAppearance() override { return looks; }
    void Died() override {
        // A second death is ignored, so deaths stays at 1 and the team hears of it once. The flag
        // is set before the teams manager is told, so that it finds the player already dead.
        if (IAmDead) return;
        ++deaths;
        IAmDead = true;
        Refs::Ref->Teams().PlayerDied(*this);
    }
    void StartHurting() override { ++hurts; }
    void SetDamageVisuals(float hpratio) override { lastDamageRatio = hpratio; }
};

// Art that remembers what it was told.
class RecordingArt : public BlockArt {
public:
    // Colours and facings are kept as full histories in order of arrival, while damage holds only
    // the latest value and hurts only a count.
    std::vector<ColourPalette> colours;
    std::vector<Direction> facings;
    float damage = -1;
    int hurts = 0;
    void SetColour(const ColourPalette& pal) override { colours.push_back(pal); }
    void SetFacing(Direction dir) override { facings.push_back(dir); }
    void SetDamage(float hpratio) override { damage = hpratio; }
    void Hurt(float, float, int, float) override { ++hurts; }
};

// With all flags false this is a plain local match with neither tutorial, remote player nor
// recording; a test switches on what it needs through the fixture's match pointer. Block
// explosions are noted whatever the recording flag says, so a test can see whether the caller
// respected it.
class FakeMatch : public ArenaMatchServices {
public:
    bool properTutorial = false, guidedTutorial = false, tutorialMatch = false, onlineRemote = false;
    bool recording = false;
    std::vector<std::pair<int, Coord>> splodeRecords;

    bool ProperTutorial() const override { return properTutorial; }
    bool GuidedTutorial() const override { return guidedTutorial; }
    bool TutorialMatch() const override { return tutorialMatch; }
    bool OnlineWithRemotePlayers() const override { return onlineRemote; }
    bool Recording() const override { return recording; }
    void RecordBlockSplode(int playernum, Coord pos) override { splodeRecords.emplace_back(playernum, pos); }
};

// Keeps the messages in the order they were sent and passes them to nobody.
class FakeOnline : public OnlineServices {
public:
    std::vector<MatchMessage> sent;
    void Send(const MatchMessage& message) override { sent.push_back(message); }
};

class FakeAI : public AIServices {
public:
    // Owner and cell of each lost defence block, in the order they were reported.
    std::vector<std::pair<int, Coord>> defenceLosses;
    void DefenseBlockSploded(int owner, Coord pos) override { defenceLosses.emplace_back(owner, pos); }
};

class ArenaTest : public ::testing::Test {
protected:
    ArenaTest() {
        // Runs before anything is registered or loaded, so that persistent parts from an earlier
        // test do not carry over into this scene.
        PersistentTemplate::ClearParts();
        ArenaTemplates::Register();
        // Walls get art that only records, so a test can read the colours, facings and damage a
        // wall block passed on.
        engine::Templates::Register("BlockART_Wall",
                                    [](engine::GameObject& root) { root.AddComponent<RecordingArt>(); });
        engine::SceneManager::Register("TestArena", [] {
            // The spawner is created ahead of the managers; keep that order, so that the
            // persistent objects come first.
            engine::CreateGameObject("spawner")->AddComponent<PERSISTANTSpawner>();
            engine::GameObject* managers = engine::CreateGameObject("managers");
            managers->AddComponent<TeamInfrastructureManager>();
            managers->AddComponent<BaseManager>();
            managers->AddComponent<ExclusionZonesManager>();
        });
        world.LoadSceneNow("TestArena");
        // Installed only after the scene has loaded, so what runs during the load does so without
        // these fakes.
        match = InstallFake<ArenaMatchServices, FakeMatch>();
        online = InstallFake<OnlineServices, FakeOnline>();
        ai = InstallFake<AIServices, FakeAI>();
    }
    // This body runs before the members are destroyed, so the world is torn down with the three
    // services already gone.
    ~ArenaTest() override {
        Service<ArenaMatchServices>::Uninstall();
        Service<OnlineServices>::Uninstall();
        Service<AIServices>::Uninstall();
    }

    References& refs() { return *Refs::Ref; }
    TeamsManager& teams() { return refs().Teams(); }
    TeamInfrastructureManager& tinfra() { return *TeamInfrastructureManager::Instance; }
    BaseManager& bases() { return *BaseManager::Instance; }
    MatchGameOptionsData& options() { return refs().GenericGameOptions(); }

    // A spawned player: in the registry, in the team records and in its team.
    FakePlayer& MakePlayer(int num, int team, LeftRight side = LeftRight::Left, int body = 0) {
        auto* player = world.CreateGameObject("player" + std::to_string(num))->AddComponent<FakePlayer>();
        // Number, team and side are filled in before the player is registered, because the teams
        // manager receives the player itself and can ask for them. Making a second player with the
        // same number replaces the first in the registry.
        player->num = num;
        player->team = team;
        player->side = side;
        player->looks.BodyNum = body;
        refs().Players.insert_or_assign(num, engine::Handle<PlayerBase>(player));
        tinfra().AddTeamMember(num, team);
        teams().TeamMemberAdded(*player);
        return *player;
    }

    // A block made from its template at the cell, owned and initialised.
    Block& MakeBlock(const std::string& templateName, Coord cell, int team, int owner) {
        Block* block = engine::Instantiate<Block>(templateName, cell.ToVec3(0), engine::Vector3{});
        // Team and owner have to be set before Init, which is the step that brings the block into
        // play with them.
        block->TeamNum = team;
        block->PlayerNum = owner;
        block->Init();
        return *block;
    }

    // A base as the map loader makes it, then initialised as the arena set-up does.
    Infrastructure& MakeBase(int team, int id, Coord wall, Direction face, int energy = 15) {
        // The side follows from the facing: a base that faces left stands on the right, and any
        // other facing puts it on the left.
        MapBase data(wall, team, face, face == Direction::Left ? LeftRight::Right : LeftRight::Left, id);
        // Set on the data before Init is handed it; a value changed afterwards would not be in
        // what Init receives.
        data.NE = energy;
        Infrastructure* base = engine::Instantiate<Infrastructure>("BaseCore");
        base->Init(data);
        return *base;
    }

    void RunFrames(int n) { world.RunFrames(n); }

    // Declared before the world, so the twelve palettes are in place before the world exists and
    // are withdrawn only after it has gone. Valid palette numbers are 0 to 11.
    TemplateOverride testPalettes{"Colours", [](engine::GameObject& root) {
                                      auto* palettes = root.AddComponent<playerColours>();
                                      for (int i = 0; i < 12; ++i)
                                          palettes->Players.push_back(TestPalette(i));
                                  }};
    // Outlives the world, which is declared after it, so messages logged while the world is torn
    // down are still captured.
    engine::LogCapture log;
    engine::World world;
    FakeMatch* match = nullptr;
    FakeOnline* online = nullptr;
    FakeAI* ai = nullptr;
};

}  // namespace arenatest
