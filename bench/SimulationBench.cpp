// One simulation frame of a busy arena, and the turret line grid's rebuild after a change of the
// solids grid. The arena is the default 15 x 11 playable area with both bases. Each side has a pipe
// spine on column 1 fed from its bank and running out along rows -1 and 11, six reactors on
// strength-2 fuel nodes at the far ends of those runs, a four-block line and two lone turrets firing
// across the middle, and three walls where the other side's beams end: about forty blocks a side.
// The walls are made too strong to fall, so every frame measured is the same busy frame: six
// turrets firing and the energy network's balls in flight. The network's own balls run short
// routes, so the farthest reactors also send a steady stream of surplus along the whole outer route
// to their bank, as they do while their base has room, to keep about fifty balls in flight.

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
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
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "maps/MapBase.h"
#include "maps/MapFuelNode.h"
#include "maps/MatchGameOptionsData.h"
#include "maps/VolumesManager.h"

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

class BusyArena {
public:
    BusyArena() {
        engine::Log::SetThreshold(engine::LogLevel::Error);
        PersistentTemplate::ClearParts();
        engine::Templates::Register("Colours", [](engine::GameObject& root) {
            auto* colours = root.AddComponent<playerColours>();
            for (int i = 0; i < 12; ++i) colours->Players.emplace_back();
        });
        ArenaTemplates::Register();
        engine::SceneManager::Register("BenchArena", [] {
            engine::CreateGameObject("spawner")->AddComponent<PERSISTANTSpawner>();
            engine::GameObject* managers = engine::CreateGameObject("managers");
            managers->AddComponent<TeamInfrastructureManager>();
            managers->AddComponent<BaseManager>();
            managers->AddComponent<ExclusionZonesManager>();
            managers->AddComponent<VolumesManager>()->AddVolume(CoordRect({1, 0}, {15, 11}));
            managers->AddComponent<ZaptorGrid>();
        });
        world.LoadSceneNow("BenchArena");
        Refs::Ref->GenericGameOptions().MaxZaptorSize = 4;
        for (const SideLayout& side : Sides)
            TeamInfrastructureManager::Instance->CreateEnergyGridAndTeamForBaseOrBlocks(side.team);
        engine::FindObjectOfType<ZaptorGrid>()->Init();
        stream = world.CreateGameObject("surplus stream")->AddComponent<SurplusStream>();
        BuildSide(Sides[0], Sides[1]);
        BuildSide(Sides[1], Sides[0]);
        BaseManager::Instance->IntialiseAllBases();
        stream->ballsPerSecond = 56;
        // The banks fill, the turrets start and the balls settle into their steady stream.
        world.RunFrames(10 * 60);
    }

    int BallsInFlight() const { return int(engine::FindObjectsOfType<EnergyBall>().size()); }
    int FiringTurrets() const {
        int firing = 0;
        for (const Zaptor* z : engine::FindObjectsOfType<Zaptor>()) firing += z->zapting;
        return firing;
    }
    int BlocksOfTeam(int team) const {
        int blocks = 0;
        for (const Block* b : engine::FindObjectsOfType<Block>()) blocks += b->TeamNum == team && !b->Infra;
        return blocks;
    }

    engine::World world;

private:
    Block& Place(const char* templateName, Coord cell, int team, Direction facing = Direction::Up) {
        Block* block = engine::Instantiate<Block>(templateName, cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = block->PlayerNum = team;
        block->SetFacing(facing);
        block->Init();
        return *block;
    }

    void BuildSide(const SideLayout& side, const SideLayout& enemy) {
        const auto at = [&](int x, int y) { return Coord(x, y).GetMirrorX(8, side.right); };
        const Direction facing = side.right ? Direction::Left : Direction::Right;

        MapBase baseData(at(0, 5), side.team, facing, side.right ? LeftRight::Right : LeftRight::Left,
                         side.team - 1);
        engine::Instantiate<Infrastructure>("BaseCore")->Init(baseData);

        // From the bank entry at (-2, 6) round to the spine, and out along the rows beyond the map.
        for (Coord c : {at(-2, 7), at(-1, 7), at(0, 7)}) Place("EnergyPipe", c, side.team);
        for (int y = -1; y <= 11; ++y) Place("EnergyPipe", at(1, y), side.team);
        for (int x = 2; x <= 7; ++x)
            for (int y : {-1, 11}) Place("EnergyPipe", at(x, y), side.team);
        for (int x = 5; x <= 7; ++x)
            for (int y : {-2, 12}) {
                auto* node =
                    engine::Instantiate<PowerNode>("FuelNode", at(x, y).ToVec3(1.9f), engine::Vector3{});
                node->blok->PlayerNum = node->blok->TeamNum = 1000;
                node->Init(MapFuelNode(at(x, y).ToVec3(0), DamageType::ThreeMega));
                Block& reactor = Place("Pgen", at(x, y), side.team);
                if (x == 7) AddSurplusRoute(reactor, y, at);
            }
        for (int y : side.loneRows) Place("Zaptor", at(2, y), side.team, facing);
        for (int x = 2; x <= 5; ++x) Place("Zaptor", at(x, side.lineRow), side.team, facing);
        for (int y : enemy.loneRows) MakeWall(at(6, y), side.team);
        MakeWall(at(6, enemy.lineRow), side.team);
    }

    // From the reactor onto its outer run, along it to the spine, down or up the spine to row 7 and
    // round to the bank entry at (-2, 6).
    template <class At>
    void AddSurplusRoute(Block& reactor, int row, const At& at) {
        auto path = std::make_shared<std::vector<Coord>>();
        const int run = row < 0 ? -1 : 11, step = row < 0 ? 1 : -1;
        path->push_back(at(7, row));
        for (int x = 7; x >= 1; --x) path->push_back(at(x, run));
        for (int y = run + step; y != 7 + step; y += step) path->push_back(at(1, y));
        for (Coord c : {at(0, 7), at(-1, 7), at(-2, 7), at(-2, 6)}) path->push_back(c);
        Block* bankEntry = Refs::Ref->_SolidsGrid.GetThingHere(path->back());
        stream->routes.push_back(
            {static_cast<EnergyBallSource*>(reactor.Energon.get()), EnergyBallInfo{path, {}, bankEntry}});
    }

    void MakeWall(Coord cell, int team) {
        Block& wall = Place("Wall", cell, team);
        wall.HitPoints = wall.StartingHitPoints = 1e9f;
    }

    SurplusStream* stream = nullptr;
};

void BM_BusyArenaFrame(benchmark::State& state) {
    BusyArena arena;
    for (auto _ : state) arena.world.RunFrame();
    // What the frames held, sampled over 10 s more after the timing.
    constexpr int Samples = 600;
    double balls = 0, firing = 0;
    for (int i = 0; i < Samples; ++i) {
        arena.world.RunFrame();
        balls += arena.BallsInFlight();
        firing += arena.FiringTurrets();
    }
    state.counters["balls"] = balls / Samples;
    state.counters["firing"] = firing / Samples;
    state.counters["blocksPerSide"] = arena.BlocksOfTeam(1);
}
BENCHMARK(BM_BusyArenaFrame)->Unit(benchmark::kMicrosecond);

// A character stepping in and out of a beam: each step walks every firing turret's beam again.
void BM_LineGridRebuildOnAStep(benchmark::State& state) {
    BusyArena arena;
    Block& body = *arena.world.CreateGameObject("body")->AddComponent<Block>();
    body.WhatAmI = Things::Player;
    body.TeamNum = body.PlayerNum = 2;
    body.transform().SetPosition({4, 5, 0});
    body.Init();
    ThingGrid& solids = Refs::Ref->_SolidsGrid;
    Coord from{4, 5}, to{4, 6};  // team 1's lone turret at (2, 6) fires along row 6
    for (auto _ : state) {
        solids.MoveFromHereToThere(from, to, body);
        std::swap(from, to);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LineGridRebuildOnAStep)->Unit(benchmark::kMicrosecond);

}  // namespace
