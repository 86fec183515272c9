/*
 * Checks what survives a scene change and when the change happens. A registered builder function
 * fills the scene and counts its runs; SetUp loads it once and clears the journal. LoadScene only
 * requests a change, which the next frame carries out after its hooks have run.
 */
#include "RuntimeFixture.h"
#include "engine/SceneManager.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// It ticks every 30 frames and writes through a pointer, so the counter must outlive the routine.
Routine Ticker(int* ticks) {
    for (;;) {
        co_await WaitSeconds(0.5f);
        ++*ticks;
    }
}

class Scenes : public RuntimeTest {
protected:
    void SetUp() override {
        SceneManager::Register("Scenes.Arena", [this] {
            ++builds;
            MakeProbe("arena");
        });
        world.LoadSceneNow("Scenes.Arena");
        Take();
    }
    int builds = 0;
};

TEST_F(Scenes, AReloadKeepsPersistentObjectsAndTheirRoutinesAndDestroysTheRest) {
    Probe* keeper = MakeProbe("keeper");
    // Marking the root also keeps its child.
    keeper->gameObject()->MarkPersistent();
    MakeProbe("kept child", &keeper->transform());
    Handle<GameObject> arena = FindObjectsOfType<Probe>().front()->gameObject();
    int ticks = 0;
    keeper->StartRoutine(Ticker(&ticks));
    world.RunFrames(60);
    EXPECT_EQ(ticks, 2);

    SceneManager::LoadScene("Scenes.Arena");
    Take();
    world.RunFrame();
    // The old scene still gets a full Update and LateUpdate, then is torn down before the new one
    // is built.
    EXPECT_THAT(Take(), ElementsAre("arena.Update", "keeper.Update", "kept child.Update", "arena.LateUpdate",
                                    "keeper.LateUpdate", "kept child.LateUpdate", "arena.OnDisable",
                                    "arena.OnDestroy", "arena.Awake", "arena.OnEnable"));
    EXPECT_EQ(arena, nullptr);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Scenes.Arena");
    EXPECT_FLOAT_EQ(Time::timeSinceLevelLoad(), 0);
    EXPECT_FLOAT_EQ(Time::time(), 61 / 60.0f);

    // This makes 120 frames in all, or four ticks: the reload did not restart the routine's wait.
    world.RunFrames(59);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 3u);
}

TEST_F(Scenes, ObjectsMadeWhileUnloadingGoToo) {
    Probe* arena = FindObjectOfType<Probe>();
    // Creates an object in the middle of the unload, which must not leak into the new scene.
    arena->onDestroy = [this] { MakeProbe("straggler"); };
    SceneManager::LoadScene("Scenes.Arena");
    world.RunFrame();
    std::vector<std::string> names;
    for (const auto& object : world.objects()) names.push_back(object->name());
    EXPECT_THAT(names, ElementsAre("arena"));
}

TEST_F(Scenes, AnUnknownSceneIsLoggedAndTheCurrentOneStays) {
    SceneManager::LoadScene("Scenes.Nowhere");
    world.RunFrame();
    EXPECT_TRUE(log.Contains("no scene named \"Scenes.Nowhere\"", LogLevel::Error));
    EXPECT_EQ(world.activeScene(), "Scenes.Arena");
    EXPECT_EQ(builds, 1);
}

}  // namespace
}  // namespace engine::testing
