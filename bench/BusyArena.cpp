// Each side has a pipe spine on column 1 fed from its bank and running out along rows -1 and 11,
// six reactors on strength-2 fuel nodes at the far ends of those runs, a four-block line and two
// lone turrets firing across the middle, and three walls where the other side's beams end. The
// walls are made too strong to fall, so every frame after the settling is the same busy frame: six
// turrets firing and the energy network's balls in flight. The network's own balls run short
// routes, so the farthest reactors also send a steady stream of surplus along the whole outer route
// to their bank, as they do while their base has room, to keep about fifty balls in flight.

#include "bench/BusyArena.h"

#include <memory>
#include <vector>

#include "arena/ArenaTemplates.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/Infrastructure.h"
#include "arena/PowerNode.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/energy/EnergyBall.h"
#include "arena/energy/EnergyBallSource.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/PersistentObject.h"
#include "core/References.h"
#include "core/services/DefaultPalettes.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "maps/Corners.h"
#include "maps/MapBase.h"
#include "maps/MapBlock.h"
#include "maps/MapFuelNode.h"
#include "maps/MapLoader.h"
#include "maps/MapTemplates.h"
#include "maps/MatchGameOptionsData.h"
#include "maps/Volume.h"
#include "maps/VolumesManager.h"
#include "match/CameraManager.h"

namespace {

// Rows of one side's turrets; the other side's walls stand on them, so each beam crosses the middle
// and ends at an enemy wall.
struct SideLayout {
    int team;
    bool right;  // mirrored about x = 8
    std::vector<int> loneRows;
    int lineRow;
};

const SideLayout Sides[] = {
    {1, false, {2, 6}, 8},
    {2, true, {4, 9}, 1},
};

// Surplus balls from the farthest reactors to their bank entries at a fixed rate, made and
// delivered as the reactors' own are.
class SurplusStream : public engine::Component {
public:
    struct Route {
        engine::Handle<EnergyBallSource> reactor;
        EnergyBallInfo ball;
    };
    std::vector<Route> routes;
    float ballsPerSecond = 0;

protected:
    void Update() override {
        owed_ += ballsPerSecond * engine::Time::deltaTime();
        for (; owed_ >= 1 && !routes.empty(); owed_ -= 1, next_ = (next_ + 1) % routes.size())
            if (EnergyBallSource* reactor = routes[next_].reactor.get())
                reactor->EmitThisBall(routes[next_].ball);
    }

private:
    float owed_ = 0;
    std::size_t next_ = 0;
};

// Places the blocks of one side and adds them to the framing as a map's pipes and pre-placed
// blocks would be.
class SideBuilder {
public:
    SideBuilder(const SideLayout& side, SurplusStream& stream) : side_(side), stream_(stream) {}

    void Build(const SideLayout& enemy) {
        const Direction facing = side_.right ? Direction::Left : Direction::Right;
        MapBase baseData(At(0, 5), side_.team, facing, side_.right ? LeftRight::Right : LeftRight::Left,
                         side_.team - 1);
        engine::Instantiate<Infrastructure>("BaseCore")->Init(baseData);

        // From the bank entry at (-2, 6) round to the spine, and out along the rows beyond the map.
        for (Coord c : {At(-2, 7), At(-1, 7), At(0, 7)}) Place("EnergyPipe", c);
        for (int y = -1; y <= 11; ++y) Place("EnergyPipe", At(1, y));
        for (int x = 2; x <= 7; ++x)
            for (int y : {-1, 11}) Place("EnergyPipe", At(x, y));
        for (int x = 5; x <= 7; ++x)
            for (int y : {-2, 12}) {
                auto* node =
                    engine::Instantiate<PowerNode>("FuelNode", At(x, y).ToVec3(1.9f), engine::Vector3{});
                node->blok->PlayerNum = node->blok->TeamNum = 1000;
                node->Init(MapFuelNode(At(x, y).ToVec3(0), DamageType::ThreeMega));
                Block& reactor = Place("Pgen", At(x, y));
                if (x == 7) AddSurplusRoute(reactor, y);
            }
        for (int y : side_.loneRows) Place("Zaptor", At(2, y), facing);
        for (int x = 2; x <= 5; ++x) Place("Zaptor", At(x, side_.lineRow), facing);
        for (int y : enemy.loneRows) MakeWall(At(6, y));
        MakeWall(At(6, enemy.lineRow));
    }

private:
    Coord At(int x, int y) const { return Coord(x, y).GetMirrorX(8, side_.right); }

    Block& Place(const char* templateName, Coord cell, Direction facing = Direction::Up) {
        Block* block = engine::Instantiate<Block>(templateName, cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = block->PlayerNum = side_.team;
        block->SetFacing(facing);
        block->Init();
        if (Corners* corners = block->GetComponent<Corners>())
            corners->AddCornersToCamManager();
        else
            MapLoader::AddCornerOfBlocktoCamMan(MapBlock(cell, block->WhatAmI));
        return *block;
    }

    // From the reactor onto its outer run, along it to the spine, down or up the spine to row 7 and
    // round to the bank entry at (-2, 6).
    void AddSurplusRoute(Block& reactor, int row) {
        auto path = std::make_shared<std::vector<Coord>>();
        const int run = row < 0 ? -1 : 11, step = row < 0 ? 1 : -1;
        path->push_back(At(7, row));
        for (int x = 7; x >= 1; --x) path->push_back(At(x, run));
        for (int y = run + step; y != 7 + step; y += step) path->push_back(At(1, y));
        for (Coord c : {At(0, 7), At(-1, 7), At(-2, 7), At(-2, 6)}) path->push_back(c);
        Block* bankEntry = Refs::Ref->_SolidsGrid.GetThingHere(path->back());
        stream_.routes.push_back(
            {static_cast<EnergyBallSource*>(reactor.Energon.get()), EnergyBallInfo{path, {}, bankEntry}});
    }

    void MakeWall(Coord cell) {
        Block& wall = Place("Wall", cell);
        wall.HitPoints = wall.StartingHitPoints = 1e9f;
    }

    const SideLayout& side_;
    SurplusStream& stream_;
};

}  // namespace

CameraManager& BuildBusyArena(engine::World& world) {
    engine::Log::SetThreshold(engine::LogLevel::Error);
    PersistentTemplate::ClearParts();
    DefaultPalettes::Register();
    ArenaTemplates::Register();
    MapTemplates::Register();
    engine::SceneManager::Register("BenchArena", [] {
        engine::CreateGameObject("spawner")->AddComponent<PERSISTANTSpawner>();
        engine::GameObject* managers = engine::CreateGameObject("managers");
        managers->AddComponent<TeamInfrastructureManager>();
        managers->AddComponent<BaseManager>();
        managers->AddComponent<ExclusionZonesManager>();
        managers->AddComponent<VolumesManager>();
        managers->AddComponent<CameraManager>();
        managers->AddComponent<ZaptorGrid>();
    });
    world.LoadSceneNow("BenchArena");
    engine::Instantiate<Volume>("Volume")->Init(MapLoader::GetDefaultVolume());
    Refs::Ref->GenericGameOptions().MaxZaptorSize = 4;
    for (const SideLayout& side : Sides)
        TeamInfrastructureManager::Instance->CreateEnergyGridAndTeamForBaseOrBlocks(side.team);
    engine::FindObjectOfType<ZaptorGrid>()->Init();
    auto* stream = world.CreateGameObject("surplus stream")->AddComponent<SurplusStream>();
    SideBuilder(Sides[0], *stream).Build(Sides[1]);
    SideBuilder(Sides[1], *stream).Build(Sides[0]);
    BaseManager::Instance->IntialiseAllBases();
    stream->ballsPerSecond = 56;
    world.RunFrames(10 * 60);
    return *CameraManager::Instance;
}

int BallsInFlight() {
    return int(engine::FindObjectsOfType<EnergyBall>().size());
}

int FiringTurrets() {
    int firing = 0;
    for (const Zaptor* z : engine::FindObjectsOfType<Zaptor>()) firing += z->zapting;
    return firing;
}

int BlocksOfTeam(int team) {
    int blocks = 0;
    for (const Block* b : engine::FindObjectsOfType<Block>()) blocks += b->TeamNum == team && !b->Infra;
    return blocks;
}
