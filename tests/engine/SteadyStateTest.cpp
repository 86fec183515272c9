// Counts heap allocations to check that a frame in steady state allocates nothing.

#include <atomic>
#include <cstdlib>
#include <new>

#include "RuntimeFixture.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace engine::testing {
namespace {

struct Mover : Component {
    float x = 0;
    void Update() override { x += Time::deltaTime(); }
    void LateUpdate() override { transform().SetLocalPosition({x, 0, 0}); }
};

struct Pulser : Component {
    int beats = 0;
    Pulser() { RegisterMethod("Beat", &Pulser::Beat); }
    void Start() override {
        Invoke("Beat", 0.1f);
        StartRoutine(Blink());
    }
    void Beat() {
        ++beats;
        Invoke("Beat", 0.1f);
    }
    Routine Blink() {
        for (;;) {
            co_await NextFrame();
            co_await WaitSeconds(0.05f);
            co_await EndOfFrame();
        }
    }
};

// Starts a routine every frame that ends at the frame's end: its coroutine frame is a kept one.
struct Flasher : Component {
    int flashes = 0;
    void Update() override { StartRoutine(Flash()); }
    Routine Flash() {
        co_await EndOfFrame();
        ++flashes;
    }
};

TEST(SteadyState, AFrameAllocatesNothing) {
    World world;
    for (int i = 0; i < 200; ++i) {
        GameObject* object = world.CreateGameObject("mover");
        object->AddComponent<Mover>();
        if (i % 2 == 0) object->AddComponent<Pulser>();
        if (i % 3 == 0) object->AddComponent<Flasher>();
    }
    world.RunFrames(30);
    const long before = allocations.load();
    world.RunFrames(120);
    EXPECT_EQ(allocations.load() - before, 0);
    // The counter does see the engine's allocations.
    world.CreateGameObject("one more");
    EXPECT_GT(allocations.load() - before, 0);
}

}  // namespace
}  // namespace engine::testing
