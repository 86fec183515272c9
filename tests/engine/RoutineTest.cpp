/*
 * Checks when coroutines and delayed calls run within a frame, how long they wait and what ends
 * them. Small routines write lines into the fixture's journal, a test runs frames, and the journal
 * is then compared with the expected order. Hook lines contain a dot and the routines' own lines
 * do not, so many tests erase lines with a dot before comparing. Routines start on a host
 * component, and the state of its object decides whether they may start and go on.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include "RuntimeFixture.h"
#include "engine/FrameMark.h"
#include "engine/Time.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The strings are taken by value so that they live in the coroutine frame across the wait. The
// journal is a reference and has to outlive the routine.
Routine Note(Journal& journal, std::string before, Wait wait, std::string after) {
    journal.push_back(std::move(before));
    co_await wait;
    journal.push_back(std::move(after));
}

// It waits before it writes, so starting it logs nothing until the next frame.
Routine Loop(Journal& journal, std::string tag) {
    for (;;) {
        co_await NextFrame();
        journal.push_back(tag + " " + std::to_string(Time::frameCount()));
    }
}

Routine ResumeFrame(Wait wait, int* resumed) {
    co_await wait;
    *resumed = Time::frameCount();
}

class Routines : public RuntimeTest {
protected:
    // Built after the base fixture's world, so host's Awake and OnEnable lines are already in the
    // journal when a test begins. Tests that don't want them call Take first.
    Probe* host = MakeProbe("host");
};

TEST_F(Routines, TheFirstSegmentRunsInsideStartRoutine) {
    const RoutineRef ref = host->StartRoutine(Note(journal, "before", NextFrame(), "after"));
    EXPECT_THAT(Take(), ElementsAre("host.Awake", "host.OnEnable", "before"));
    EXPECT_TRUE(host->IsRunning(ref));
    world.RunFrame();
    // A routine waiting for the next frame resumes after the Update hooks and before LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("host.Start", "host.Update", "after", "host.LateUpdate"));
    EXPECT_FALSE(host->IsRunning(ref));
}

struct WaitCase {
    const char* name;
    Wait wait;
    float timeScale;
    int frames;  // after how many frames it resumes; -1 never (within 1000)
};

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeOnTheFirstFrameWhoseElapsedTimeReachesTheWait) {
    const WaitCase& c = GetParam();
    Time::timeScale = c.timeScale;
    int resumed = -1;
    world.RunFrame();
    host->StartRoutine(ResumeFrame(c.wait, &resumed));
    const int started = Time::frameCount();
    world.RunFrames(1000);
    // A routine that did not resume leaves -1. Subtracting the start frame from that would give -2
    // here, so it is passed through unchanged.
    EXPECT_EQ(resumed < 0 ? -1 : resumed - started, c.frames);
}

// Scaled waits count time multiplied by the time scale: at 0.3 a frame adds 0.005 s, so 2 s take
// 400 frames. Real waits ignore the scale, so 3 s take 180 frames even in slow motion. Zero and
// negative waits still take one frame, and a scale of 0 holds a scaled wait forever.
INSTANTIATE_TEST_SUITE_P(
    Table, RoutineWaits,
    ::testing::Values(WaitCase{"ScaledTwoSecondsInSlowMotionTake400Frames", WaitSeconds(2), 0.3f, 400},
                      WaitCase{"RealThreeSecondsIgnoreSlowMotion", WaitRealSeconds(3), 0.3f, 180},
                      WaitCase{"ScaledOneSecond", WaitSeconds(1), 1, 60},
                      WaitCase{"ATinyWaitTakesOneFrame", WaitSeconds(0.001f), 1, 1},
                      WaitCase{"ZeroSecondsWaitOneFrame", WaitSeconds(0), 1, 1},
                      WaitCase{"NegativeSecondsWaitOneFrame", WaitSeconds(-1), 1, 1},
                      WaitCase{"ZeroRealSecondsWaitOneFrame", WaitRealSeconds(0), 1, 1},
                      WaitCase{"NextFrame", NextFrame(), 1, 1},
                      WaitCase{"FrozenTimeNeverEndsAScaledWait", WaitSeconds(0.5f), 0, -1},
                      WaitCase{"FrozenTimeLetsARealWaitEnd", WaitRealSeconds(0.5f), 0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, TheyEndWhenTheObjectIsDeactivatedButNotWhenTheComponentIsDisabled) {
    GameObject* parent = Make("parent");
    Probe* child = MakeProbe("child", &parent->transform());
    child->StartRoutine(Loop(journal, "child"));
    host->StartRoutine(Loop(journal, "host"));
    // Disabling the component leaves host's routine running, so host logs in all three frames.
    host->SetEnabled(false);
    world.RunFrame();
    // Deactivating the parent ends the child's routine for good: switching it back on does not
    // revive it, so "child 1" stays its only line.
    parent->SetActive(false);
    world.RunFrame();
    parent->SetActive(true);
    world.RunFrame();
    Journal seen = Take();
    std::erase_if(seen, [](const std::string& line) { return line.find('.') != std::string::npos; });
    EXPECT_THAT(seen, ElementsAre("child 1", "host 1", "host 2", "host 3"));
}

TEST_F(Routines, ResumeInTheOrderTheyWereStartedTogetherWithDelayedCalls) {
    host->RegisterMethod("Ping", [this] { journal.push_back("ping"); });
    Probe* other = MakeProbe("other");
    other->StartRoutine(Note(journal, "", NextFrame(), "first"));
    // A delay of 0 still waits for the next frame. The call is started between two routines and
    // must run between them, so both kinds share one order.
    host->Invoke("Ping", 0);
    host->StartRoutine(Note(journal, "", NextFrame(), "third"));
    // Drops the empty "before" lines as well as the hooks, leaving just what the frame adds.
    Take();
    world.RunFrame();
    Journal seen = Take();
    std::erase_if(seen, [](const std::string& line) { return line.find('.') != std::string::npos; });
    EXPECT_THAT(seen, ElementsAre("first", "ping", "third"));
}

Routine Child(Journal& journal) {
    co_await NextFrame();
    co_await NextFrame();
    journal.push_back("child done " + std::to_string(Time::frameCount()));
}

Routine Instant(Journal& journal) {
    journal.push_back("instant");
    co_return;
}

// Traced from a start before frame 1: the child's two waits end in frames 1 and 2, so it finishes
// in frame 2, and the parent, started on the same host, resumes in frame 3. The instant routine is
// over when StartRoutine returns, so waiting for it does not suspend and the parent finishes in
// frame 3 too.
Routine Parent(Component& owner, Journal& journal) {
    const RoutineRef child = owner.StartRoutine(Child(journal));
    co_await child;
    journal.push_back("parent resumed " + std::to_string(Time::frameCount()));
    co_await owner.StartRoutine(Instant(journal));  // already over: no wait
    journal.push_back("parent done " + std::to_string(Time::frameCount()));
}

TEST_F(Routines, CanWaitForAnotherRoutine) {
    Take();
    host->StartRoutine(Parent(*host, journal));
    world.RunFrames(4);
    Journal seen = Take();
    std::erase_if(seen, [](const std::string& line) { return line.find('.') != std::string::npos; });
    EXPECT_THAT(seen, ElementsAre("child done 2", "parent resumed 3", "instant", "parent done 3"));
}

Routine EndOfFrameTwice(Journal& journal) {
    co_await EndOfFrame();
    journal.push_back("end " + std::to_string(Time::frameCount()));
    // This wait begins inside the end-of-frame step, so it lasts until the next frame's step
    // instead of resuming at once.
    co_await EndOfFrame();
    journal.push_back("end " + std::to_string(Time::frameCount()));
}

TEST_F(Routines, EndOfFrameResumesThisFrameOrFromStepSevenTheNext) {
    Take();
    host->onUpdate = [&] {
        // The frame check starts the routine once, from Update, while frame 1's end is still to
        // come.
        if (Time::frameCount() == 1) host->StartRoutine(EndOfFrameTwice(journal));
    };
    world.RunFrames(3);
    Journal seen = Take();
    std::erase_if(seen, [](const std::string& line) { return line.find('.') != std::string::npos; });
    EXPECT_THAT(seen, ElementsAre("end 1", "end 2"));
}

// The function is copied into the coroutine frame, so a temporary passed by the caller stays
// usable after StartRoutine returns.
Routine AtEveryEndOfFrame(std::function<void()> each) {
    for (;;) {
        co_await EndOfFrame();
        each();
    }
}

// It reads as a flag that a routine waiting for the end of the frame clears would.
TEST_F(Routines, AFrameMarkLastsUntilTheNextEndOfFrameStep) {
    FrameMark mark;
    mark.Set();  // before the first frame: lasts until frame 1's end
    Journal seen;
    const auto note = [&](const std::string& when) { seen.push_back(when + (mark ? " set" : " clear")); };
    host->onUpdate = [&] {
        // Set during Update, the mark lasts for the rest of this frame only: it reads clear at end
        // 2.
        if (Time::frameCount() == 2) mark.Set();
        note("update " + std::to_string(Time::frameCount()));
    };
    host->StartRoutine(AtEveryEndOfFrame([&] {
        // Written before the mark is set again, which is why frame 3's end reads clear and
        // "between" reads set.
        note("end " + std::to_string(Time::frameCount()));
        if (Time::frameCount() == 3) mark.Set();  // from step 7 on: until the next frame's end
    }));
    world.RunFrames(3);
    note("between");
    world.RunFrames(1);
    EXPECT_THAT(seen, ElementsAre("update 1 set", "end 1 clear", "update 2 set", "end 2 clear", "update 3 clear",
                                  "end 3 clear", "between set", "update 4 set", "end 4 clear"));
}

Routine StopsItself(Component& owner, Journal& journal) {
    co_await NextFrame();
    owner.gameObject()->SetActive(false);  // ends this very routine while it runs
    journal.push_back("ran to its next wait");
    co_await NextFrame();
    journal.push_back("never");
}

TEST_F(Routines, StoppingEndsThemIncludingFromInsideThemselves) {
    const RoutineRef looping = host->StartRoutine(Loop(journal, "loop"));
    host->StopRoutine(looping);
    Probe* other = MakeProbe("other");
    other->StartRoutine(StopsItself(*other, journal));
    host->StartRoutine(Loop(journal, "second"));
    // Ends host's "second" routine before it ever logs. The routine on other belongs to another
    // component and is unaffected.
    host->StopAllRoutines();
    Take();
    world.RunFrames(3);
    Journal seen = Take();
    std::erase_if(seen, [](const std::string& line) { return line.find('.') != std::string::npos; });
    // Deactivation from inside does not cut the routine off mid-run: it goes on to its next
    // co_await and is not resumed after that.
    EXPECT_THAT(seen, ElementsAre("ran to its next wait"));
}

Routine Throws() {
    // The wait moves the throw out of StartRoutine and into the world's frame, where it has to be
    // caught and logged without failing the frame.
    co_await NextFrame();
    throw std::runtime_error("broken");
}

TEST_F(Routines, AFailingRoutineIsLoggedAndEnds) {
    const RoutineRef ref = host->StartRoutine(Throws());
    world.RunFrame();
    EXPECT_TRUE(log.Contains("A routine failed and ended: broken", LogLevel::Error));
    EXPECT_FALSE(host->IsRunning(ref));
}

TEST_F(Routines, AreRefusedOnAnInactiveObject) {
    host->gameObject()->SetActive(false);
    // Refusal means that the body does not run even up to its first wait, so no "ran" line
    // appears, and the returned reference tests false.
    const RoutineRef ref = host->StartRoutine(Note(journal, "ran", NextFrame(), "ran"));
    EXPECT_FALSE(ref);
    EXPECT_TRUE(log.Contains("StartRoutine refused", LogLevel::Warning));
    EXPECT_THAT(Take(), ElementsAre("host.Awake", "host.OnEnable", "host.OnDisable"));
}

class DelayedCalls : public Routines {
protected:
    void SetUp() override {
        // Invoke finds methods by name, so a name has to be registered before it can be called.
        host->RegisterMethod("Ping",
                             [this] { journal.push_back("ping " + std::to_string(Time::frameCount())); });
        host->RegisterMethod("Pong",
                             [this] { journal.push_back("pong " + std::to_string(Time::frameCount())); });
        Take();
    }
    Journal Calls() {
        Journal seen = Take();
        std::erase_if(seen, [](const std::string& line) { return line.find('.') != std::string::npos; });
        return seen;
    }
};

TEST_F(DelayedCalls, RunAfterTheirScaledDelay) {
    Time::timeScale = 0.5f;
    host->Invoke("Ping", 1);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    EXPECT_FALSE(host->IsInvoking("Pong"));
    // One scaled second at half speed is two real seconds, or 120 frames.
    world.RunFrames(150);
    EXPECT_THAT(Calls(), ElementsAre("ping 120"));
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(DelayedCalls, CancelByNameOrAll) {
    host->Invoke("Ping", 0.1f);
    host->Invoke("Pong", 0.1f);
    host->CancelInvoke("Ping");
    EXPECT_FALSE(host->IsInvoking("Ping"));
    EXPECT_TRUE(host->IsInvoking("Pong"));
    world.RunFrames(10);
    // 0.1 s is six frames. Cancelling Ping by name leaves Pong's call in place.
    EXPECT_THAT(Calls(), ElementsAre("pong 6"));
    host->Invoke("Ping", 0.1f);
    host->Invoke("Pong", 0.1f);
    host->CancelInvoke();
    world.RunFrames(10);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(DelayedCalls, SurviveDeactivationAndDieWithTheirObject) {
    host->Invoke("Ping", 0.05f);
    host->gameObject()->SetActive(false);
    // 0.05 s is three frames. Unlike a routine, a delayed call still fires on an inactive object.
    world.RunFrames(5);
    EXPECT_THAT(Calls(), ElementsAre("ping 3"));
    host->Invoke("Pong", 0.05f);
    // Pong would have fired in frame 8; destroying the object drops the call.
    Destroy(host->gameObject());
    world.RunFrames(5);
    EXPECT_THAT(Calls(), IsEmpty());
}

TEST_F(DelayedCalls, OfAnUnknownMethodAreLogged) {
    host->Invoke("Missing", 1);
    EXPECT_TRUE(log.Contains("has no method \"Missing\"", LogLevel::Error));
    // An unregistered name is reported by Invoke itself, and nothing is left pending.
    EXPECT_FALSE(host->IsInvoking());
}

}  // namespace
}  // namespace engine::testing
