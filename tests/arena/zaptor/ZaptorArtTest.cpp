/*
 * Checks how a turret's art follows its line and its facing. Blocks are placed through the fixture
 * on one shared row, so neighbours combine as they are placed; the muzzle's art then carries the
 * combined look and the blocks behind it show none. Positions, piece counts and visibility are
 * read straight from the art objects. The line tests place from back to front, so that the block
 * placed last is the muzzle.
 */
#include <gtest/gtest.h>

#include "ZaptorFixture.h"
#include "arena/zaptor/art/BigZaptorsArt.h"
#include "arena/zaptor/art/SingleZaptorArtBlackLines.h"
#include "arena/zaptor/art/ZaptorArt.h"

using namespace zaptortest;

namespace {

class ZaptorArtTest : public ZaptorTest {
protected:
    static constexpr int Row = 5;

    Block& Place(int x) { return PlaceTurret({x, Row}, 1, 1, Direction::Right); }
    // The block must carry a ZaptorArt, since the result of the cast is dereferenced at once.
    static ZaptorArt& Art(Block& block) { return *dynamic_cast<ZaptorArt*>(block._BlockArt.get()); }
    // A null look counts as hidden, so a test can ask about a look without first checking that it
    // exists.
    static bool Shown(const engine::Component* look) { return look && look->gameObject()->activeSelf(); }
    static bool Shown(const engine::Handle<engine::GameObject>& part) { return part && part->activeSelf(); }
    // The first socket is a member of its own, so it is added to the list: two additional circles
    // make three.
    static int Circles(const BigZaptorsArt& gun) { return 1 + int(gun.AdditionalCircles.size()); }
    // Where a seam is drawn: half a cell in front of its place.
    static float SeamX(const engine::GameObject& seam) { return seam.transform().GetChild(0)->position().x; }
};

}  // namespace

TEST_F(ZaptorArtTest, ALineGrowingToTwoBlocksMovesTheMuzzleToTheCombinedLookStretchedOneCellBack) {
    Block& back = Place(3);
    EXPECT_TRUE(Shown(Art(back).Single.get()));
    EXPECT_FALSE(Shown(Art(back).Double.get()));

    Block& front = Place(4);
    ZaptorArt& muzzle = Art(front);
    ASSERT_EQ(Turret(front)._DamageType, DamageType::TwoSuper);
    EXPECT_FALSE(Shown(muzzle.Single.get()));
    ASSERT_TRUE(Shown(muzzle.Double.get()));
    EXPECT_FALSE(Shown(Art(back).Single.get()));
    EXPECT_FALSE(Shown(Art(back).Double.get()));

    const BigZaptorsArt& gun = *muzzle.Double;
    EXPECT_FLOAT_EQ(gun.Back->transform().position().x, 3);
    // The middle piece reaches from the front piece's end as far back again.
    const float middleX = gun.Middle->transform().position().x;
    EXPECT_FLOAT_EQ(middleX, 3.5f);
    // The middle piece's reach under its scale has to equal the gap from its centre to the front
    // piece's end, or the two would overlap or leave a hole.
    EXPECT_FLOAT_EQ(-gun.Middle->transform().localScale().x * BigZaptorsArt::disttoMidEnd,
                    gun.MiddleEndOfFront->transform().position().x - middleX);
    // One socket for each ball of the shot, and a line of two costs three.
    EXPECT_EQ(Circles(gun), 3);
    EXPECT_TRUE(gun.AdditionalBlackLines.empty());
    EXPECT_FLOAT_EQ(SeamX(*gun.BackBlackLines), 3.5f);
}

TEST_F(ZaptorArtTest, AFourBlockLineHasASeamOnEveryJoinAndASocketUnderEveryHoleFromMuzzleToBack) {
    options().MaxZaptorSize = 4;
    for (int x : {1, 2, 3}) Place(x);
    Block& front = Place(4);
    const BigZaptorsArt& gun = *Art(front).Double;

    ASSERT_EQ(gun.AdditionalBlackLines.size(), 2u);
    // The joins of blocks 1 to 4 lie at 1.5, 2.5 and 3.5. The rearmost belongs to BackBlackLines
    // and the list runs forward from there, so three joins need only two additional seams.
    EXPECT_FLOAT_EQ(SeamX(*gun.BackBlackLines), 1.5f);
    EXPECT_NEAR(SeamX(*gun.AdditionalBlackLines[0]), 2.5f, 1e-5f);
    EXPECT_NEAR(SeamX(*gun.AdditionalBlackLines[1]), 3.5f, 1e-5f);

    ASSERT_EQ(Circles(gun), 18);
    EXPECT_EQ(ChargeHoles(Turret(front)), 18);
    EXPECT_FLOAT_EQ(gun.Circle->transform().position().x, 4);
    EXPECT_NEAR(gun.AdditionalCircles.back()->transform().position().x, 1, 1e-5f);

    // Shrinking the line takes the extra pieces away again.
    PickUp(front);
    // Block 3 is now the muzzle of a line of three. Its look is fetched through the grid because
    // gun belongs to the block just picked up. Two joins leave one additional seam, and the shot
    // costs nine.
    const BigZaptorsArt& shorter = *Art(*refs()._SolidsGrid.GetThingHere({3, Row})).Double;
    EXPECT_TRUE(shorter.AdditionalBlackLines.size() == 1u && Circles(shorter) == 9);
}

TEST_F(ZaptorArtTest, ATurretTurnsItsLooksToItsFacingWithThePlinthLedgeBehindAndNoEdgeInFront) {
    struct Case {
        Direction dir;
        bool up, down, sideways;
        float turn, mirror;
    };
    // Left is a mirror image with no turn, not a turn by 180 degrees, and Down is read back as -90
    // rather than 270.
    const Case cases[] = {{Direction::Up, true, false, false, 90, 1},
                          {Direction::Down, false, true, false, -90, 1},
                          {Direction::Left, false, false, true, 0, -1},
                          {Direction::Right, false, false, true, 0, 1}};
    // One turret goes through the four facings in turn, so each SetFacing must also undo what the
    // one before it showed.
    ZaptorArt& art = Art(Place(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir));
        art.SetFacing(c.dir);
        EXPECT_EQ(Shown(art.GreyBaseUp), c.up);
        EXPECT_EQ(Shown(art.GreyBaseDown), c.down);
        EXPECT_EQ(Shown(art.GreyBaseLR), c.sideways);
        for (const auto& part : {art.SingleMirrorable, art.DoubleMirrorable}) {
            EXPECT_FLOAT_EQ(part->transform().localEulerAngles().z, c.turn);
            EXPECT_FLOAT_EQ(part->transform().localScale().x, c.mirror);
        }
        // The edges are indexed by the numeric value of Direction, so the one hidden edge is the
        // one the turret faces. Both sets are checked, though a lone turret shows only its single
        // look.
        for (const auto* lines : {art.BlackLines.get(), art.BigZaptorBlackLines.get()})
            for (std::size_t side = 0; side < 4; ++side)
                EXPECT_EQ(Shown(lines->BlackLines[side]), side != static_cast<std::size_t>(c.dir));
    }
}
