/*
 * Checks when component hooks run, in what order, and when destroyed objects really go. Each test
 * builds objects in the fixture's world, steps it with RunFrame, and compares the entries its
 * probes left in the journal with the expected ones. Take() hands over the entries and empties the
 * journal, so an expectation covers just what happened since the previous Take(), and a bare
 * Take() drops the noise of setting up. Tests that look at an object after its destruction hold a
 * Handle, which then reads null where a raw pointer would dangle.
 */
#include <stdexcept>
#include <unordered_set>

#include "RuntimeFixture.h"
#include "engine/RenderBackend.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Lifecycle : public RuntimeTest {};

TEST_F(Lifecycle, InstantiateRunsEveryAwakeThenEveryOnEnableOnConfiguredComponents) {
    int seenInAwake = -1;
    struct Config : Component {
        int value = 0;
    };
    // The builder fills in value and onAwake after AddComponent has returned. That works because
    // Instantiate holds Awake back until the whole tree is built; were Awake to run inside
    // AddComponent, the hook would still be unset and seenInAwake would stay -1.
    Templates::Register("Lifecycle.Pair", [&](GameObject& root) {
        root.AddComponent<Config>()->value = 7;
        Probe* rootProbe = root.AddComponent<Probe>(journal, "root");
        rootProbe->onAwake = [&seenInAwake, &root] { seenInAwake = root.GetComponent<Config>()->value; };
        world.CreateGameObject("child", &root.transform())->AddComponent<Probe>(journal, "child");
    });

    GameObject* made = Instantiate("Lifecycle.Pair", {3, 4, 1}, {0, 0, 90});

    ASSERT_NE(made, nullptr);
    // The two passes go over the whole tree, parent before child, so an OnEnable may rely on every
    // Awake in the template having run.
    EXPECT_THAT(Take(), ElementsAre("root.Awake", "child.Awake", "root.OnEnable", "child.OnEnable"));
    EXPECT_EQ(seenInAwake, 7);
    EXPECT_EQ(made->transform().position(), Vector3(3, 4, 1));
    EXPECT_EQ(made->templateName(), "Lifecycle.Pair");
}

TEST_F(Lifecycle, StartRunsOnceBeforeTheFirstUpdateOfAComponentMadeMidFrame) {
    Probe* maker = MakeProbe("maker");
    maker->onUpdate = [&] {
        // The guard limits the making to the first frame. Without it each frame would add another
        // "late" and the second expectation would not match.
        if (Time::frameCount() == 1) MakeProbe("late");
    };
    Take();
    world.RunFrame();
    // "late" is made inside maker's Update, so its Awake and OnEnable run at once, between two
    // hooks of maker. Its Start waits for the next frame, and until then it gets neither Update
    // nor LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("maker.Start", "maker.Update", "late.Awake", "late.OnEnable",
                                    "maker.LateUpdate"));
    world.RunFrame();
    EXPECT_THAT(Take(), ElementsAre("late.Start", "maker.Update", "late.Update", "maker.LateUpdate",
                                    "late.LateUpdate"));
}

// The digit in each entry is its step's place in the frame. Steps 7 and 8 have two entries each,
// whose mutual order is checked too.
TEST_F(Lifecycle, FrameRunsItsStepsInTheFixedOrder) {
    struct Stepper : Component {
        explicit Stepper(Journal& j) : journal(j) {}
        Journal& journal;
        void Start() override {
            journal.push_back("2 Start");
            // Both routines begin in frame one and wait there at NextFrame, so "4 routine" is
            // absent from the first list and turns up in the second, between Update and
            // LateUpdate.
            StartRoutine(Due());
            StartRoutine(AtEnd());
        }
        void Update() override { journal.push_back("3 Update"); }
        void LateUpdate() override { journal.push_back("5 LateUpdate"); }
        void OnDestroy() override { journal.push_back("8 destroy"); }
        Routine Due() {
            co_await NextFrame();
            journal.push_back("4 routine");
        }
        Routine AtEnd() {
            co_await NextFrame();
            co_await EndOfFrame();
            journal.push_back("7 end-of-frame routine");
            // Both requests are made during step 7 but carried out in step 8: the end-of-frame
            // hook still runs in between, and the object is destroyed before the new scene's
            // loader is called.
            Destroy(gameObject());
            SceneManager::LoadScene("Lifecycle.Next");
        }
    };
    struct Recorder : RenderBackend {
        explicit Recorder(Journal& j) : journal(j) {}
        Journal& journal;
        void Render(World&) override { journal.push_back("6 render"); }
    };
    SceneManager::Register("Lifecycle.Next", [this] { journal.push_back("8 scene load"); });
    world.SetPlatformEvents([this] { journal.push_back("1 events"); });
    world.SetRenderBackend(std::make_unique<Recorder>(journal));
    world.AddEndOfFrameHook([this] { journal.push_back("7 end-of-frame hook"); });
    Make("stepper")->AddComponent<Stepper>(journal);

    world.RunFrame();
    EXPECT_THAT(Take(), ElementsAre("1 events", "2 Start", "3 Update", "5 LateUpdate", "6 render",
                                    "7 end-of-frame hook"));
    world.RunFrame();
    EXPECT_THAT(Take(),
                ElementsAre("1 events", "3 Update", "4 routine", "5 LateUpdate", "6 render",
                            "7 end-of-frame routine", "7 end-of-frame hook", "8 destroy", "8 scene load"));
    EXPECT_EQ(world.activeScene(), "Lifecycle.Next");
}

// Creation order of the objects decides first, attach order within an object second. Hence
// older.b, the last component attached of all, still updates before newer.a.
TEST_F(Lifecycle, UpdatesFollowObjectCreationThenAttachOrder) {
    GameObject* older = Make("older");
    GameObject* newer = Make("newer");
    newer->AddComponent<Probe>(journal, "newer.a");
    older->AddComponent<Probe>(journal, "older.a");
    world.RunFrame();
    older->AddComponent<Probe>(journal, "older.b");
    Take();
    world.RunFrame();
    // Only older.b has a Start here, since the other two started in the first frame. All Updates
    // come before the first LateUpdate.
    EXPECT_THAT(Take(), ElementsAre("older.b.Start", "older.a.Update", "older.b.Update", "newer.a.Update",
                                    "older.a.LateUpdate", "older.b.LateUpdate", "newer.a.LateUpdate"));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", &parent->transform());
    Handle<GameObject> parentObject = parent->gameObject();
    Handle<Probe> childProbe = child;
    Probe* killer = MakeProbe("killer");
    killer->onUpdate = [&] {
        // Destroy only marks the object: IsDestroying turns true at once, while the handle can
        // still be followed.
        Destroy(parentObject.get());
        EXPECT_TRUE(parentObject->IsDestroying());
    };
    Probe* witness = MakeProbe("witness");
    // The witness is created after the killer, so its Update runs after the Destroy call and
    // proves that the child is still alive then.
    witness->onUpdate = [&] { EXPECT_NE(childProbe, nullptr); };
    world.RunFrame();
    Journal seen = Take();
    // Teardown is the last thing in the frame, so its four entries are the final ones. Both
    // objects are disabled before either gets OnDestroy, parent first each time.
    const std::vector<std::string> tail(seen.end() - 4, seen.end());
    EXPECT_THAT(tail,
                ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"));
    EXPECT_EQ(parentObject, nullptr);
    EXPECT_EQ(childProbe, nullptr);
    // The killer and the witness are left.
    EXPECT_EQ(world.objects().size(), 2u);
}

TEST_F(Lifecycle, TeardownToleratesHooksThatTouchDyingObjectsAndBuildUnderThem) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", &parent->transform());
    Probe* bystander = MakeProbe("bystander");
    Handle<GameObject> parentObject = parent->gameObject();
    Handle<GameObject> orphan;
    Handle<GameObject> bystanderObject = bystander->gameObject();
    // The child's OnDisable re-places things: it builds under its dying parent, disables the
    // parent's probe, and destroys a bystander; the parent's OnDestroy tries to wake itself again.
    child->onDisable = [&] {
        orphan = MakeProbe("orphan", &parentObject->transform())->gameObject();
        parentObject->GetComponent<Probe>()->SetEnabled(false);
        parentObject->SetActive(false);
        // This request is made while a teardown is already under way, yet the bystander must be
        // gone after the same single RunFrame. The same holds for the orphan built a moment
        // earlier.
        Destroy(bystanderObject.get());
    };
    parent->onDestroy = [&] { parentObject->SetActive(true); };
    Destroy(parent->gameObject());
    Take();
    world.RunFrame();

    EXPECT_EQ(parentObject, nullptr);
    EXPECT_EQ(orphan, nullptr);
    EXPECT_EQ(bystanderObject, nullptr);
    EXPECT_TRUE(world.objects().empty());
    const Journal seen = Take();
    // The OnEnable from setting up was dropped by Take(), so zero means that SetActive(true) in
    // OnDestroy did not revive the dying probe.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "parent.OnEnable"), 0);
    // The probe is disabled by the teardown, by SetEnabled and by SetActive, but the hook must run
    // for the first of these only.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "parent.OnDisable"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "orphan.OnDestroy"), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "bystander.OnDestroy"), 1);
}

TEST_F(Lifecycle, ActivityIsInheritedAndHooksRunAtOnce) {
    GameObject* parent = Make("parent");
    Probe* child = MakeProbe("child", &parent->transform());
    world.RunFrame();
    Take();

    parent->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable"));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    // activeSelf is the object's own switch and stays on; activeInHierarchy also takes the parents
    // into account. That is why switching the parent back on is enough to enable the child again.
    EXPECT_TRUE(child->gameObject()->activeSelf());
    world.RunFrame();
    EXPECT_THAT(Take(), IsEmpty());

    parent->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child.OnEnable"));
    child->SetEnabled(false);
    EXPECT_THAT(Take(), ElementsAre("child.OnDisable"));
    world.RunFrame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Lifecycle, ComponentsOfAnInactiveObjectAwakeWhenItFirstBecomesActive) {
    GameObject* sleeper = Make("sleeper");
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>(journal, "sleeper");
    world.RunFrame();
    // Adding a component to an inactive object runs no hook at all, not even Awake, and a passing
    // frame does not change that.
    EXPECT_THAT(Take(), IsEmpty());
    sleeper->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("sleeper.Awake", "sleeper.OnEnable"));
}

TEST_F(Lifecycle, AComponentMayStartDisabledFromItsConstructor) {
    struct StartsOff : Probe {
        explicit StartsOff(Journal& journal) : Probe(journal, "off") {
            SetEnabled(false);
            // A disabled component may not start a routine: StartRoutine reports failure instead
            // of keeping it for later.
            refused = !StartRoutine(NextFrameOnly());
        }
        static Routine NextFrameOnly() { co_await NextFrame(); }
        bool refused = false;
    };
    auto* off = Make("off")->AddComponent<StartsOff>(journal);
    EXPECT_TRUE(off->refused);
    // Being disabled holds back OnEnable but not Awake, because the object itself is active.
    EXPECT_THAT(Take(), ElementsAre("off.Awake"));
    world.RunFrame();
    off->SetEnabled(true);
    world.RunFrame();
    // The list spans both frames. OnEnable coming first shows that the frame spent disabled ran
    // nothing, and Start was put off until the component was enabled.
    EXPECT_THAT(Take(), ElementsAre("off.OnEnable", "off.Start", "off.Update", "off.LateUpdate"));
}

TEST_F(Lifecycle, ReparentingUnderAnInactiveParentDisables) {
    GameObject* hidden = Make("hidden");
    hidden->SetActive(false);
    Probe* probe = MakeProbe("probe");
    Take();
    // SetParent works out activity anew and runs OnDisable before it returns, without waiting for
    // a frame.
    probe->transform().SetParent(&hidden->transform());
    EXPECT_THAT(Take(), ElementsAre("probe.OnDisable"));
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesItsObject) {
    Probe* probe = MakeProbe("probe");
    Handle<Probe> handle = probe;
    world.RunFrame();
    Destroy(probe);
    // Until the end of the frame the component stays attached and can be found, and it still gets
    // its Update and LateUpdate below.
    EXPECT_EQ(probe->gameObject()->GetComponent<Probe>(), probe);
    Take();
    world.RunFrame();
    EXPECT_THAT(Take(),
                ElementsAre("probe.Update", "probe.LateUpdate", "probe.OnDisable", "probe.OnDestroy"));
    EXPECT_EQ(handle, nullptr);
    // ASSERT rather than EXPECT, because the next line indexes the list and must not run on an
    // empty one.
    ASSERT_EQ(world.objects().size(), 1u);
    EXPECT_TRUE(world.objects()[0]->components().empty());
}

TEST_F(Lifecycle, FindObjectsOfTypeListsActiveObjectsInCreationOrder) {
    Probe* first = MakeProbe("first");
    Probe* hidden = MakeProbe("hidden");
    Probe* last = MakeProbe("last");
    hidden->gameObject()->SetActive(false);
    EXPECT_THAT(FindObjectsOfType<Probe>(), ElementsAre(first, last));
    // Passing true includes inactive objects, which take their usual place in creation order.
    EXPECT_THAT(FindObjectsOfType<Probe>(true), ElementsAre(first, hidden, last));
    EXPECT_EQ(FindObjectOfType<Probe>(), first);
    // The search starts at the object itself, so a probe without a parent finds itself.
    EXPECT_EQ(last->gameObject()->GetComponentInParent<Probe>(), last);
}

TEST_F(Lifecycle, HandlesCompareByIdentityAndReadNullWhenTheObjectIsGone) {
    Probe* probe = MakeProbe("probe");
    const Handle<Probe> a = probe;
    const Handle<Component> widened = a;
    const Handle<Probe> empty;
    EXPECT_EQ(widened.get(), probe);
    EXPECT_EQ(a, Handle<Probe>(probe));
    EXPECT_NE(a, empty);
    EXPECT_EQ(empty, nullptr);
    std::unordered_set<Handle<Probe>> set{a, a, empty};
    // The two copies of a count once, and the empty handle is a valid key of its own.
    EXPECT_EQ(set.size(), 2u);

    Destroy(probe->gameObject());
    world.RunFrame();
    EXPECT_EQ(a, nullptr);
    EXPECT_FALSE(widened);
    // A new object may reuse the slot; the old handle must not see it.
    Probe* next = MakeProbe("next");
    EXPECT_EQ(a.get(), nullptr);
    // Inequality must hold even if the new probe sits where the old one was, so a handle has to
    // tell apart successive users of one slot.
    EXPECT_NE(Handle<Probe>(next), a);
}

TEST_F(Lifecycle, AFailingHookIsLoggedAndTheFrameGoesOn) {
    Probe* thrower = MakeProbe("thrower");
    thrower->onUpdate = [] { throw std::runtime_error("boom"); };
    MakeProbe("after");
    world.RunFrame();
    EXPECT_TRUE(
        log.Contains("Update of engine::testing::Probe on \"thrower\" failed: boom", LogLevel::Error));
    const Journal seen = Take();
    // "after" is created later and so updates after the thrower; its entry proves that the
    // exception did not cut the pass short.
    EXPECT_NE(std::find(seen.begin(), seen.end(), "after.Update"), seen.end());
}

}  // namespace
}  // namespace engine::testing
