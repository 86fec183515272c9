/*
 * Checks how positions, angles and scales combine between a parent and its child, and what
 * reparenting does to them. A table of parent placements is run through conversions in both
 * directions, and separate tests cover angles, scale, change flags and loops. Expected values are
 * worked out by hand and mostly compared with a small tolerance, because rotations leave rounding
 * errors.
 */
#include "RuntimeFixture.h"

namespace engine::testing {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4) << "z";
}

struct ChainCase {
    const char* name;
    Vector3 parentPosition, parentAngles, parentScale;
    Vector3 childLocal;
    Vector3 childWorld;
};

class TransformChains : public RuntimeTest, public ::testing::WithParamInterface<ChainCase> {};

// Goes from local to world, back through the inverse, and then sets a world position, which has to
// be turned into a local one to read back the same.
TEST_P(TransformChains, PlaceTheChildThroughItsParent) {
    const ChainCase& c = GetParam();
    Transform& parent = Make("parent")->transform();
    parent.SetPosition(c.parentPosition);
    parent.SetLocalEulerAngles(c.parentAngles);
    parent.SetLocalScale(c.parentScale);
    Transform& child = Make("child", &parent)->transform();
    child.SetLocalPosition(c.childLocal);

    ExpectNear(child.position(), c.childWorld);
    ExpectNear(parent.InverseTransformPoint(child.position()), c.childLocal);
    child.SetPosition(c.childWorld + Vector3(1, 1, 0));
    ExpectNear(child.position(), c.childWorld + Vector3(1, 1, 0));
}

// The parent's scale applies first, then its rotation, then its position. In the second case (1,
// 0, 0) doubles to (2, 0, 0), turns to (0, 2, 0) and moves to (10, 2, 0).
INSTANTIATE_TEST_SUITE_P(
    Table, TransformChains,
    ::testing::Values(ChainCase{"Offset", {10, 0, 1}, {}, {1, 1, 1}, {1, 2, 0}, {11, 2, 1}},
                      ChainCase{
                          "TurnedAboutTheViewAxis", {10, 0, 0}, {0, 0, 90}, {2, 2, 1}, {1, 0, 0}, {10, 2, 0}},
                      ChainCase{"MirroredByANegativeScale", {5, 0, 0}, {}, {-1, 1, 1}, {1, 3, 0}, {4, 3, 0}},
                      ChainCase{"FlippedAboutY", {0, 0, 0}, {0, 180, 0}, {1, 1, 1}, {1, 0, 2}, {-1, 0, -2}},
                      ChainCase{"TiltedAboutX", {0, 0, 0}, {90, 0, 0}, {1, 1, 1}, {0, 1, 0}, {0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

class Transforms : public RuntimeTest {};

TEST_F(Transforms, AnglesAndScaleCombineUpTheChain) {
    Transform& parent = Make("parent")->transform();
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, -1, 1});
    Transform& child = Make("child", &parent)->transform();
    child.SetLocalEulerAngles({0, 0, 45});
    child.SetLocalScale({3, 3, 1});
    // Angles add, 90 + 45 = 135, and scales multiply per axis, so the parent's -1 makes y -3.
    ExpectNear(child.eulerAngles(), {0, 0, 135});
    ExpectNear(child.lossyScale(), {6, -3, 1});
    child.SetEulerAngles({0, 0, 270});
    // Setting a world angle of 270 under a parent at 90 leaves 180 for the local one.
    ExpectNear(child.localEulerAngles(), {0, 0, 180});
    // A root keeps its angles as they were set.
    parent.SetLocalEulerAngles({0, 0, -90});
    EXPECT_EQ(parent.eulerAngles(), Vector3(0, 0, -90));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPlacementUnlessAskedNotTo) {
    Transform& turned = Make("turned")->transform();
    turned.SetPosition({4, 4, 0});
    turned.SetLocalEulerAngles({0, 0, 90});
    turned.SetLocalScale({2, 2, 1});
    Transform& mover = Make("mover")->transform();
    mover.SetPosition({5, 4, 0});
    mover.SetLocalEulerAngles({0, 0, 30});

    mover.SetParent(&turned);
    ExpectNear(mover.position(), {5, 4, 0});
    ExpectNear(mover.eulerAngles(), {0, 0, 30});
    ExpectNear(mover.lossyScale(), {1, 1, 1});
    // The world offset from turned is (1, 0, 0). Undoing the 90 degree turn gives (0, -1, 0), and
    // undoing the scale of 2 gives (0, -0.5, 0).
    ExpectNear(mover.localPosition(), {0, -0.5f, 0});

    // Passing false keeps the local values instead, so without a parent they become the world
    // position and the mover jumps.
    mover.SetParent(nullptr, false);
    ExpectNear(mover.position(), {0, -0.5f, 0});
    EXPECT_EQ(turned.childCount(), 0u);
}

TEST_F(Transforms, HasChangedIsSetDownTheHierarchyAndClearedByTheGame) {
    Transform& parent = Make("parent")->transform();
    Transform& child = Make("child", &parent)->transform();
    // Cleared by hand so that only the move below can set them; the child itself is not touched.
    parent.hasChanged = child.hasChanged = false;
    parent.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(parent.hasChanged);
    EXPECT_TRUE(child.hasChanged);
}

TEST_F(Transforms, RefuseToMakeALoop) {
    Transform& top = Make("top")->transform();
    Transform& below = Make("below", &top)->transform();
    // This would make top its own ancestor and walks up the chain would not end. The call is
    // refused with an error and the hierarchy stays as it was.
    top.SetParent(&below);
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_TRUE(log.Contains("cannot go under itself or its own child", LogLevel::Error));
    EXPECT_TRUE(below.IsChildOf(top));
    EXPECT_EQ(&below.root(), &top);
}

}  // namespace
}  // namespace engine::testing
