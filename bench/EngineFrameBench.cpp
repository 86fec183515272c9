// The engine's frame loop at the scale of a busy match: thousands of updating components,
// routines waiting, and objects made from templates and destroyed every frame.

#include <benchmark/benchmark.h>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace {

using namespace engine;

// Times World::RunFrame under two loads: a fixed population of objects, and objects instantiated
// from a template and passed to Destroy in every iteration. Drifter brings an Update to run, Still
// has none, and Waiter keeps a routine looping on a timed wait. Both benchmarks count objects, not
// components, as the items processed.
struct Drifter : Component {
    float x = 0;
    void Update() override { x += Time::deltaTime(); }
};

struct Still : Component {};

struct Waiter : Component {
    void Start() override { StartRoutine(Wait()); }
    Routine Wait() {
        for (;;) co_await WaitSeconds(0.25f);
    }
};

void BM_FrameWithUpdatingComponents(benchmark::State& state) {
    World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        GameObject* object = world.CreateGameObject("drifter");
        object->AddComponent<Drifter>();
        object->AddComponent<Still>();
        // With 1000 objects, i = 0, 5, ... 995 gives 200 waiting routines.
        if (i % 5 == 0) object->AddComponent<Waiter>();
    }
    // Run before the timing, so that the components' first-frame work stays out of it.
    world.RunFrame();
    for (auto _ : state) world.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(1000)->Arg(5000);

void BM_FrameMakingAndDestroyingObjects(benchmark::State& state) {
    World world;
    Templates::Register("Bench.Ball", [](GameObject& root) {
        root.AddComponent<Drifter>();
        // Each ball brings a child, so 100 per frame means 200 objects, counted as 100 items.
        CreateGameObject("glow", &root.transform())->AddComponent<Still>();
    });
    const int perFrame = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) Destroy(Instantiate("Bench.Ball", {1, 2, 0}, {}));
        world.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * perFrame);
}
BENCHMARK(BM_FrameMakingAndDestroyingObjects)->Arg(100);

}  // namespace
