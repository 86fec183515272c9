/*
 * Checks the gauge by which a base shows its net energy income, and the base's name plate. The
 * fixture builds the base in its constructor; a case then lays reactors or turrets along the row
 * leading to the bank entry, runs a frame so that the gauge takes in the flow, and reads circles,
 * colour, border and position.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EnergyFixture.h"
#include "arena/IncomeGuage.h"
#include "arena/Infrastructure.h"
#include "core/services/PlayerColours.h"
#include "engine/Transform.h"

using namespace energytest;

namespace {

const engine::Color kDamage(0.9f, 0.1f, 0.1f, 1);

// A base facing Right with its wall at (5, 0): the bank entry at (3, 1) takes what comes in along
// row 1 from the left.
class IncomeGuageTest : public EnergyTest {
public:
    // The damage colour is set after the base is built, so the gauge must look it up when it
    // colours the circles and not keep a copy from its creation.
    IncomeGuageTest() : base(Base({5, 0}, 15)) { refs()._playerColours->Damage = kDamage; }

    IncomeGuage& gauge() { return *base._IncomeGauge; }
    void ReactorOnNode(Coord cell, DamageType power) {
        FuelNode(cell, power);
        Reactor(cell);
    }
    void Turret(Coord cell) {
        Block* block = engine::Instantiate<Block>("Zaptor", cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = block->PlayerNum = 1;
        block->SetFacing(Direction::Up);
        block->Init();
    }
    int CirclesShown() {
        int shown = 0;
        for (const auto& circle : gauge().CircleMeshes) shown += circle->gameObject()->activeSelf();
        return shown;
    }

    Infrastructure& base;
};

struct FlowCase {
    std::string name;
    // Called with the fixture from a lambda outside the class, which is why the fixture's helpers
    // are public.
    std::function<void(IncomeGuageTest&)> lay;
    int netflow;
    int circles;
    bool damageColour;
    bool border;
};

class IncomeFlowTest : public IncomeGuageTest, public ::testing::WithParamInterface<FlowCase> {};

}  // namespace

TEST_P(IncomeFlowTest, ShowsOneCirclePerUnitUpToEight) {
    const FlowCase& c = GetParam();
    c.lay(*this);
    RunFrames(1);

    EXPECT_EQ(gauge().lastIncome, c.netflow);
    EXPECT_EQ(CirclesShown(), c.circles);
    // Only the circles shown are checked for colour; the hidden ones may hold another.
    for (int i = 0; i < c.circles; ++i)
        EXPECT_EQ(gauge().CircleMeshes[i]->material.GetColor(IncomeGuage::ColourProperty),
                  c.damageColour ? kDamage : base.Palette.HighLightColour)
            << i;
    EXPECT_EQ(gauge().Border->activeSelf(), c.border);
    // An odd count sits at the lower position, an even one where the circles were laid.
    const engine::GameObject& placed = c.circles % 2 ? *gauge().BallsParentDown : *gauge().Border;
    // The border's position serves as the reference for even counts even while the border is
    // hidden: 4 is compared with it, 3 with the lower parent.
    EXPECT_EQ(gauge().BallsParent->transform().localPosition(), placed.transform().localPosition());
}

INSTANTIATE_TEST_SUITE_P(
    Flows, IncomeFlowTest,
    ::testing::Values(
        FlowCase{"Nothing", [](IncomeGuageTest&) {}, 0, 0, false, true},
        FlowCase{"Gain",
                 [](IncomeGuageTest& t) {
                     t.ReactorOnNode({2, 1}, DamageType::TwoSuper);
                     t.ReactorOnNode({1, 1}, DamageType::OneNormal);
                 },
                 4, 4, false, false},
        FlowCase{"Loss",
                 [](IncomeGuageTest& t) {
                     t.Turret({2, 1});
                     t.Turret({2, 0});  // a barrel behind the muzzle: a shot of 3
                 },
                 -3, 3, true, true},
        FlowCase{"BeyondEight", [](IncomeGuageTest& t) { t.ReactorOnNode({2, 1}, DamageType::ThreeMega); }, 9,
                 8, false, false}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

TEST_F(IncomeGuageTest, FollowsTheFlowAsItChangesAndHidesWhenTheBaseDies) {
    // Lets the gauge settle on zero first, so that the reactor's unit reaches it as a change.
    RunFrames(1);
    ReactorOnNode({2, 1}, DamageType::OneNormal);
    RunFrames(1);
    EXPECT_EQ(gauge().lastIncome, 1);
    EXPECT_EQ(CirclesShown(), 1);
    EXPECT_FALSE(gauge().Border->activeSelf());

    // The whole gauge must go inactive within this call, as no frame runs before the check.
    base.Die();
    EXPECT_FALSE(gauge().gameObject()->activeSelf());
}

TEST_F(IncomeGuageTest, TheNamePlateTakesTheOwnersNameEscapedAndColoured) {
    const ColourPalette owner = arenatest::TestPalette(3);
    base.SetName("", owner);
    EXPECT_EQ(base.NameText->text, "");
    base.SetName("<b>Ann</b>", owner);
    // The name's letters survive while its tag does not, so a player's name cannot restyle the
    // plate.
    EXPECT_NE(base.NameText->text.find("Ann"), std::string::npos);
    EXPECT_EQ(base.NameText->text.find("<b>"), std::string::npos);
    EXPECT_EQ(base.NameText->color, owner.BaseColour);
}
