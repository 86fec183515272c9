#include "RuntimeFixture.h"
#include "engine/DemoScene.h"
#include "engine/Random.h"

namespace engine::testing {
namespace {

std::vector<Vector3> RunDemo(std::uint64_t seed) {
    Random::InitState(seed);
    World world;
    RegisterDemoScene();
    world.LoadSceneNow("Demo");
    world.RunFrames(120);
    const DemoCounts counts = CurrentDemoCounts();
    EXPECT_EQ(counts.made, 7);   // one every quarter second from the first frame on
    EXPECT_EQ(counts.alive, 6);  // each lives 1.5 s
    std::vector<Vector3> positions;
    for (const auto& object : world.objects()) positions.push_back(object->transform().position());
    return positions;
}

TEST(DemoScene, RunsTheSameForTheSameSeed) {
    LogCapture log;
    const auto first = RunDemo(7);
    EXPECT_EQ(first, RunDemo(7));
    EXPECT_NE(first, RunDemo(8));
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace engine::testing
