#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ArtFixture.h"
#include "arena/art/DamageMeshScaler.h"
#include "arena/art/IndieShopArt.h"
#include "arena/art/SetHealthbar.h"
#include "arena/art/Shake.h"
#include "arena/zaptor/art/ZaptorArt.h"

using namespace arttest;

namespace {

// Template names for the parameterised test below. Each must be registered by the ArtTest
// constructor, or MakeArt fails and dereferences a null art.
const char* const kBlockLooks[] = {"BlockART_Wall", "BlockART_InertBlock", "BlockART_SuperInertBlock",
                                   "BlockART_Pgen", "BlockART_Zaptor",     "BlockART_IndieShop"};

class BlockLookTest : public ArtTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BlockLookTest, TakesTheTeamColoursOnEveryTintedPartAndHidesItsPlinthInAShop) {
    BlockArt& art = MakeArt(GetParam());
    // Stops here on an empty list, since the colour loop would otherwise pass without checking
    // anything.
    ASSERT_FALSE(art.BaseColorMeshes.empty());
    EXPECT_TRUE(art.Shaker && art.HealthBar && art.DamageMesh);
    const ColourPalette team = arenatest::TestPalette(4);
    art.SetColour(team);
    EXPECT_EQ(art.Palette, team);
    for (const auto& mesh : art.BaseColorMeshes) {
        EXPECT_EQ(mesh->material.GetColor("_Color0"), team.BaseColour);
        EXPECT_EQ(mesh->material.GetColor("_Color1"), team.HighLightColour);
    }
    EXPECT_TRUE(Shown(art.GreyBase));
    // False is the value that takes the plinth away; the check just above shows that colouring
    // alone leaves it visible.
    art.SetShop(false);
    EXPECT_FALSE(Shown(art.GreyBase));
}

INSTANTIATE_TEST_SUITE_P(Looks, BlockLookTest, ::testing::ValuesIn(kBlockLooks));

TEST_F(ArtTest, ABlockShowsNoWearUntilHitThenItsHealthBarFollowsTheHitPointsLeft) {
    Block& wall = MakeBlock("Wall", {3, 3}, 1, 1);
    BlockArt& art = *wall._BlockArt;
    // Both lambdas read the live parts at each call, so they can be reused after every hit.
    const auto wearShown = [&] { return art.DamageMesh->DamageStuff[0]->activeSelf(); };
    const auto barFraction = [&] { return art.HealthBar->Ren->material.GetFloat("_Float0"); };
    EXPECT_FALSE(wearShown());
    EXPECT_FALSE(art.HealthBar->gameObject()->activeSelf());
    wall.Damage(wall.StartingHitPoints * 0.25f);
    EXPECT_TRUE(wearShown());
    EXPECT_TRUE(art.HealthBar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(barFraction(), 0.75f);
    // Damage adds up: a quarter and then a half of the starting hit points leave 0.25, which the
    // bar must show as a fraction of the starting value and not of what was left before the hit.
    wall.Damage(wall.StartingHitPoints * 0.5f);
    EXPECT_FLOAT_EQ(barFraction(), 0.25f);
}

// One input ratio with the visibility and height it must produce.
struct WearCase {
    float ratio;
    bool shown;
    float height;  // the damage parent's y scale
};

class WearTest : public ArtTest, public ::testing::WithParamInterface<WearCase> {};

TEST_P(WearTest, DamagePartsShowBelowFullHealthAndTheParentFollowsTheClampedRatio) {
    engine::GameObject& root = *world.CreateGameObject("wear");
    auto* wear = root.AddComponent<DamageMeshScaler>();
    engine::GameObject* parent = world.CreateGameObject("parent", &root.transform());
    // Three different scales show which axis is written and how. Height is set to the ratio
    // itself, not multiplied by the old 3, so a ratio of 0.5 gives 0.5 and not 1.5, while x keeps
    // its 2.
    parent->transform().SetLocalScale({2, 3, 4});
    engine::GameObject* cracks = world.CreateGameObject("cracks", &root.transform());
    // Starts hidden, as SetDamage has to switch the part on as well as off.
    cracks->SetActive(false);
    wear->DamageParent = parent;
    wear->DamageStuff.emplace_back(cracks);

    wear->SetDamage(GetParam().ratio);
    EXPECT_EQ(cracks->activeSelf(), GetParam().shown);
    EXPECT_EQ(wear->damageon, GetParam().shown);
    EXPECT_FLOAT_EQ(parent->transform().localScale().y, GetParam().height);
    EXPECT_FLOAT_EQ(parent->transform().localScale().x, 2);
    wear->SetDamage(1);  // back to full health hides the wear again
    EXPECT_FALSE(cracks->activeSelf());
}

// Ratios are clamped to 0..1 before use: -0.5 flattens the parent to 0 and 1.5 counts as full
// health. A NaN ratio also has to end up as full health, with no wear shown and a height of 1, so
// that it never reaches the transform.
INSTANTIATE_TEST_SUITE_P(Ratios, WearTest,
                         ::testing::Values(WearCase{1, false, 1}, WearCase{0.99f, true, 0.99f},
                                           WearCase{0.5f, true, 0.5f}, WearCase{0, true, 0},
                                           WearCase{-0.5f, true, 0}, WearCase{1.5f, false, 1},
                                           WearCase{std::numeric_limits<float>::quiet_NaN(), false, 1}));

TEST_F(ArtTest, FacingLeavesArtWithoutAllThreePlinthPartsAsItIs) {
    BlockArt& art = MakeArt("BlockART_Zaptor");
    // With one of the three plinth parts gone, SetFacing must leave the other two alone. Up
    // followed by Left would normally call for different parts, so a change in either flag reveals
    // a partial update.
    art.GreyBaseDown = {};
    art.SetFacing(Direction::Up);
    const bool upBefore = Shown(art.GreyBaseUp), sideBefore = Shown(art.GreyBaseLR);
    art.SetFacing(Direction::Left);
    EXPECT_EQ(Shown(art.GreyBaseUp), upBefore);
    EXPECT_EQ(Shown(art.GreyBaseLR), sideBefore);
}

TEST_F(ArtTest, AnIndependentShopShowsItsLipOnlyFacingDownAndTurnsItsCounter) {
    auto& art = MakeArt<IndieShopArt>("BlockART_IndieShop");
    for (Direction dir : {Direction::Up, Direction::Down, Direction::Left, Direction::Right}) {
        art.SetFacing(dir);
        EXPECT_EQ(Shown(art.FacingDownShopPart), dir == Direction::Down);
        // The loop compares the art with the same function that supplies the angle; the fixed
        // value for Down after the loop anchors it to an absolute direction.
        EXPECT_FLOAT_EQ(art.ShopPart->transform().localEulerAngles().z, IndieShopArt::CounterAngle(dir));
    }
    EXPECT_FLOAT_EQ(IndieShopArt::CounterAngle(Direction::Down), 0);  // the counter's front is local -y
}

TEST_F(ArtTest, ChangingAnIndependentShopsWareReplacesTheWaresArtInTheShopsColours) {
    auto& art = MakeArt<IndieShopArt>("BlockART_IndieShop");
    const ColourPalette team = arenatest::TestPalette(6);
    art.SetColour(team);
    art.SetWare(Things::Pgen);
    art.SetWare(Things::Zaptor);
    RunFrames(1);  // the old ware goes at the end of the frame
    engine::Transform& wares = art.WarePos->transform();
    // Before that frame ran the discarded ware could still be counted as a child. Exactly one
    // child is also what makes GetChild(0) below the new ware.
    ASSERT_EQ(wares.childCount(), 1u);
    auto* ware = wares.GetChild(0)->gameObject()->GetComponent<ZaptorArt>();
    ASSERT_NE(ware, nullptr);
    // The palette was given to the shop before it had a ware, so the shop has to remember it and
    // pass it on to each ware it creates.
    EXPECT_EQ(ware->Palette, team);
    EXPECT_FALSE(Shown(ware->GreyBase));
    EXPECT_FLOAT_EQ(ware->transform().localScale().x, art.WareScale.x);
    EXPECT_FLOAT_EQ(ware->transform().localScale().z, art.WareScale.z);

    const ColourPalette captured = arenatest::TestPalette(2);
    art.SetColour(captured);  // a shop changing hands recolours its ware too
    EXPECT_EQ(ware->Palette, captured);
}

TEST_F(ArtTest, ABaseShowsItsHealthBarOnceDamaged) {
    MakePlayer(1, 1);
    Infrastructure& base = MakeBase(1, 1, {4, 4}, Direction::Right);
    base.Initialise(teams().GetTeamColour(1), false);
    BlockArt& art = *base.BaseArt;
    ASSERT_FALSE(art.BaseColorMeshes.empty());
    EXPECT_EQ(art.BaseColorMeshes[0]->material.GetColor("_Color0"), teams().GetTeamColour(1).BaseColour);
    EXPECT_FALSE(art.HealthBar->gameObject()->activeSelf());
    // Called straight on the art, so the bar is tested without taking hit points off the base.
    art.SetDamage(0.5f);
    EXPECT_TRUE(art.HealthBar->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(art.HealthBar->Ren->material.GetFloat("_Float0"), 0.5f);
}

}  // namespace
