/*
 * Checks that templates build object trees from registered factory functions. A factory receives a
 * new root and adds components and children to it, and may instantiate other templates. Copying an
 * object runs its factory again instead of cloning its current state.
 */
#include "RuntimeFixture.h"
#include "engine/Templates.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// A root component wired to a component of its own child, as factories do.
struct Turret : Component {
    Handle<Probe> barrel;
    int charge = 0;
};

class Templated : public RuntimeTest {
protected:
    void SetUp() override {
        Templates::Register("Templated.Turret", [this](GameObject& root) {
            auto* turret = root.AddComponent<Turret>();
            turret->charge = 3;
            GameObject* barrel = world.CreateGameObject("barrel", &root.transform());
            barrel->transform().SetLocalPosition({1, 0, 0});
            turret->barrel = barrel->AddComponent<Probe>(journal, "barrel");
        });
        Templates::Register("Templated.Mount", [this](GameObject& root) {
            root.AddComponent<Probe>(journal, "mount");
            // Instantiating inside a factory nests one build in another, which the wake order test
            // relies on.
            Instantiate("Templated.Turret", &root.transform());
        });
    }
};

TEST_F(Templated, EachInstanceIsAFreshTreeWiredToItself) {
    Turret* a = Instantiate<Turret>("Templated.Turret");
    Turret* b = Instantiate<Turret>("Templated.Turret");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->charge, 3);
    // Each turret's handle must lead to its own barrel, not to one shared between instances.
    EXPECT_EQ(a->barrel->gameObject()->transform().parent(), &a->transform());
    EXPECT_EQ(b->barrel->gameObject()->transform().parent(), &b->transform());
    EXPECT_EQ(a->gameObject()->name(), "Templated.Turret");
}

TEST_F(Templated, PlacementIsLocalUnderAParentOrGivenInWorldSpace) {
    GameObject* base = Make("base");
    base->transform().SetPosition({10, 5, 0});
    GameObject* local = Instantiate("Templated.Turret", &base->transform());
    EXPECT_EQ(local->transform().position(), Vector3(10, 5, 0));
    GameObject* placed = Instantiate("Templated.Turret", {2, 2, -1}, {0, 0, 90}, &base->transform());
    // The position is given in world space, so the local one is the difference: (2, 2, -1) minus
    // (10, 5, 0).
    EXPECT_EQ(placed->transform().localPosition(), Vector3(-8, -3, -1));
    const Vector3 tip = placed->GetComponent<Turret>()->barrel->transform().position();
    // The barrel sits at (1, 0, 0) locally. The 90 degree turn makes that (0, 1, 0), which puts it
    // at (2, 3).
    EXPECT_NEAR(tip.x, 2, 1e-5);
    EXPECT_NEAR(tip.y, 3, 1e-5);
}

TEST_F(Templated, NestedTemplatesWakeWhenTheOutermostIsBuilt) {
    Instantiate("Templated.Mount");
    // All Awake calls come before the first OnEnable. If each component woke as it was added,
    // mount.OnEnable would come before barrel.Awake.
    EXPECT_THAT(Take(), ElementsAre("mount.Awake", "barrel.Awake", "mount.OnEnable", "barrel.OnEnable"));
}

TEST_F(Templated, CopyingAnObjectBuildsItsTemplateAgain) {
    Turret* original = Instantiate<Turret>("Templated.Turret");
    original->charge = 9;
    Turret* copy = Instantiate<Turret>(*original->gameObject(), Vector3{4, 0, 0}, Vector3{});
    ASSERT_NE(copy, nullptr);
    // The 9 set on the original is not carried over; the factory sets 3 again.
    EXPECT_EQ(copy->charge, 3);
    EXPECT_EQ(copy->transform().position(), Vector3(4, 0, 0));
    EXPECT_NE(copy->barrel, original->barrel);
}

TEST_F(Templated, UnknownTemplatesAndHandMadeOriginalsGiveNull) {
    EXPECT_EQ(Instantiate("Templated.Nothing"), nullptr);
    EXPECT_TRUE(log.Contains("no template named \"Templated.Nothing\"", LogLevel::Error));
    // An object made directly has no factory to run again, so there is nothing to copy.
    EXPECT_EQ(Instantiate(*Make("handmade")), nullptr);
    EXPECT_TRUE(log.Contains("\"handmade\" was not made from a template", LogLevel::Error));
}

}  // namespace
}  // namespace engine::testing
