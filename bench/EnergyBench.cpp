// The energy network of one busy team: a base, a row of pipes from its bank entry (forty unless
// told) and a column of reactors on strength-2 fuel nodes at the far end (eight unless told),
// whose surplus streams to the bank as balls (the bank is emptied now and then so that it always
// has room). Measured: a whole frame with its balls in flight, one contract cycle of the team's
// grid with its searches, and the rebuild of the team's grids when a reactor is picked up and
// placed again; the parameterised runs show how each grows with the pipes and the reactors.

#include <benchmark/benchmark.h>

#include "arena/ArenaTemplates.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/EnergyGrids.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/Infrastructure.h"
#include "arena/PowerNode.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/energy/EnergyBall.h"
#include "arena/energy/EnergyGrid.h"
#include "core/PersistentObject.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/MapBase.h"
#include "maps/MapFuelNode.h"

namespace {

constexpr int Team = 1;

class PoweredTeam {
public:
    explicit PoweredTeam(int pipes = 40, int reactorCount = 8) {
        engine::Log::SetThreshold(engine::LogLevel::Error);
        world.SetVisualsShown(false);  // nothing is drawn
        PersistentTemplate::ClearParts();
        engine::Templates::Register("Colours", [](engine::GameObject& root) {
            root.AddComponent<playerColours>()->Players.resize(12);
        });
        ArenaTemplates::Register();
        engine::SceneManager::Register("EnergyBenchArena", [] {
            engine::CreateGameObject("spawner")->AddComponent<PERSISTANTSpawner>();
            engine::GameObject* managers = engine::CreateGameObject("managers");
            managers->AddComponent<TeamInfrastructureManager>();
            managers->AddComponent<BaseManager>();
            managers->AddComponent<ExclusionZonesManager>();
        });
        world.LoadSceneNow("EnergyBenchArena");
        TeamInfrastructureManager::Instance->AddTeamMember(1, Team);  // a manned team keeps its base
        TeamInfrastructureManager::Instance->CreateEnergyGridAndTeamForBaseOrBlocks(Team);

        // The base faces Right from (0, 0): its upper bank entry is (-2, 1). The pipes run left
        // from it along row 1; the reactors stand in the column beyond their end.
        engine::Instantiate<Infrastructure>("BaseCore")
            ->Init(MapBase({0, 0}, Team, Direction::Right, LeftRight::Left, 0));
        for (int x = -3; x > -3 - pipes; --x) Place("EnergyPipe", {x, 1});
        for (int y = 1; y <= reactorCount; ++y) {
            const Coord cell{-3 - pipes, y};
            auto* node = engine::Instantiate<PowerNode>("FuelNode", cell.ToVec3(1.9f), engine::Vector3{});
            node->blok->PlayerNum = node->blok->TeamNum = 1000;
            node->Init(MapFuelNode(cell.ToVec3(0), DamageType::ThreeMega));
            reactors.emplace_back(&Place("Pgen", cell));
        }
        BaseManager::Instance->IntialiseAllBases();
        base = BaseManager::Instance->GetABaseOfThisTeam(Team);
        world.RunFrames(5 * 60);  // the stream of balls settles
    }

    // A frame, with the bank emptied every half second so that the surplus keeps coming.
    void Frame() {
        if (++frames % 30 == 0) base->EnergyReserve = 0;
        world.RunFrame();
    }
    EnergyGrids& grids() const { return *TeamInfrastructureManager::Instance->GetMyTeamsEnergyGrid(Team); }
    int BallsInFlight() const { return static_cast<int>(engine::FindObjectsOfType<EnergyBall>().size()); }

    engine::World world;
    Infrastructure* base = nullptr;
    std::vector<engine::Handle<Block>> reactors;

private:
    Block& Place(const char* templateName, Coord cell) {
        Block* block = engine::Instantiate<Block>(templateName, cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = block->PlayerNum = Team;
        block->Init();
        return *block;
    }

    int frames = 0;
};

// Arguments: pipes, reactors.
PoweredTeam TeamOf(const benchmark::State& state) {
    return PoweredTeam(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}

void Elements(benchmark::State& state, const PoweredTeam& team) {
    state.counters["elements"] = static_cast<double>(team.grids().TheGrids.front()->Elements.size());
}

void BM_EnergyFrame(benchmark::State& state) {
    PoweredTeam team = TeamOf(state);
    for (auto _ : state) team.Frame();
    // What the frames held, sampled over 10 s more after the timing.
    constexpr int Samples = 600;
    double balls = 0;
    for (int i = 0; i < Samples; ++i) {
        team.Frame();
        balls += team.BallsInFlight();
    }
    state.counters["balls"] = balls / Samples;
    Elements(state, team);
}

void BM_ContractCycle(benchmark::State& state) {
    PoweredTeam team = TeamOf(state);
    EnergyGrid& grid = *team.grids().TheGrids.front();
    for (auto _ : state) {
        team.base->EnergyReserve = 0;
        grid.EstablishEnergyContracts();
    }
    Elements(state, team);
}

void BM_RebuildAfterPickUp(benchmark::State& state) {
    PoweredTeam team = TeamOf(state);
    Block& reactor = *team.reactors.back();
    Elements(state, team);  // before: the rebuild may put another grid first
    for (auto _ : state) {
        reactor.SetEnabled(false);  // leaves: every grid of the team is rebuilt
        reactor.SetEnabled(true);
        reactor.Init();
    }
}

// The first of each: the network above; then growing reactors on a long row, and a growing row.
void Networks(benchmark::internal::Benchmark* b) {
    b->ArgNames({"pipes", "reactors"})->Args({40, 8});
    for (int reactors : {8, 16, 32, 64}) b->Args({260, reactors});
    for (int pipes : {100, 400}) b->Args({pipes, 8});
    b->Unit(benchmark::kMicrosecond);
}
BENCHMARK(BM_EnergyFrame)->Apply(Networks);
BENCHMARK(BM_ContractCycle)->Apply(Networks);
BENCHMARK(BM_RebuildAfterPickUp)->Apply(Networks);

}  // namespace
