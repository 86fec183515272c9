/*
 * Checks the display that shows a number of balls as filled holes: how holes are laid out in
 * groups, the order they fill and empty in, counts outside their range, and the timing of flights,
 * fades, the money flash and the final burst. A display must be initialised before use, either as
 * a price slot or as a turret's line. HolesInUse joins the groups into one filling order, so index
 * 5 is the first hole of the second group. Balls added or removed with {} for a position change at
 * once; a real position starts a flight that needs frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DisplayProbe.h"
#include "arena/ArenaFixture.h"
#include "arena/energy/StaticEnergyBall.h"
#include "core/DirectionTools.h"
#include "core/services/PlayerColours.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

using namespace arenatest;
using namespace receptacletest;

namespace {

const engine::Vector3 kAt{3, 4, 0};
const engine::Vector3 kFar{9, 4, 0};

class ReceptaclesTest : public ArenaTest {
protected:
    Receptacles& Display() {
        return *engine::Instantiate<Receptacles>("Receptacles", kAt, engine::Vector3{});
    }
    // A price slot's display of that many holes facing Right.
    Receptacles& Slot(int holes) {
        Receptacles& display = Display();
        display.Init(holes, Direction::Right, TestPalette(3), false, true);
        return display;
    }
    // The ball's world position, which during a flight differs from that of its hole.
    static engine::Vector3 BallAt(const HoleFade& hole) { return hole.Eball->transform().position(); }
    static int Shown(const Receptacles& display) {
        int shown = 0;
        for (const HoleFade* hole : HolesInUse(display)) shown += hole->BallShown();
        return shown;
    }
};

}  // namespace

TEST_F(ReceptaclesTest, PriceSlotsTakeFiveHolesAGroupEachGroupOneCellFurtherAlongTheFacing) {
    struct Case {
        int price;
        Direction facing;
        std::vector<int> groups;
    };
    // Naming the type in the first row lets the loop deduce it for the rest. A price of 7 needs a
    // full group of 5 and a second of 2, and a price of 0 makes no group.
    for (const Case& c : {Case{5, Direction::Right, {5}},
                          {7, Direction::Right, {5, 2}},
                          {7, Direction::Up, {5, 2}},
                          {1, Direction::Right, {1}},
                          {0, Direction::Right, {}}}) {
        Receptacles& display = Display();
        display.Init(c.price, c.facing, TestPalette(3), false, true);
        ASSERT_EQ(display.HoleGroups.size(), c.groups.size()) << c.price;
        const engine::Vector3 step = DirectionTools::DirToCoord(c.facing).ToVec3(0);
        for (std::size_t i = 0; i < c.groups.size(); ++i) {
            const ReceptacleGroup& group = *display.HoleGroups[i];
            EXPECT_EQ(group.ActiveHoles, c.groups[i]) << c.price << " group " << i;
            // The first group stands on the display itself and the next one step further: facing
            // Right, the second is at (4, 4).
            EXPECT_EQ(group.transform().position(), kAt + step * static_cast<float>(i)) << c.price;
            // A group has all its holes whatever the price; those past ActiveHoles are switched
            // off, not missing.
            for (std::size_t k = 0; k < group.Holes.size(); ++k)
                EXPECT_EQ(group.Holes[k]->gameObject()->activeSelf(), int(k) < c.groups[i]);
        }
    }
}

TEST_F(ReceptaclesTest, BallsFillInOrderAndLeaveInReverse) {
    Receptacles& display = Slot(7);
    const std::vector<HoleFade*> holes = HolesInUse(display);
    for (int i = 0; i < 6; ++i) display.BallArrived({});
    EXPECT_EQ(display.HoleGroups[0]->filledHoles, 5);
    EXPECT_EQ(display.HoleGroups[1]->filledHoles, 1);
    EXPECT_TRUE(holes[5]->BallShown());
    // Two removals cross the group border: the only ball of the second group goes first, then the
    // last of the first group.
    display.BallRemoved({});
    display.BallRemoved({});
    EXPECT_FALSE(holes[5]->BallShown());
    EXPECT_FALSE(holes[4]->BallShown());
    EXPECT_TRUE(holes[3]->BallShown());
}

TEST_F(ReceptaclesTest, CountsBeyondTheHolesOrBelowZeroAreKeptButNotDrawn) {
    Receptacles& display = Slot(5);
    // The count may exceed the holes: 6 is kept and 5 are drawn. Going from 6 to 5 therefore
    // changes nothing visible, and only the step to 4 empties a hole.
    display.SetBallAmount(6, {});
    EXPECT_EQ(display.currentballs, 6);
    EXPECT_EQ(Shown(display), 5);
    display.BallRemoved({});  // the undrawn ball leaves first
    EXPECT_EQ(Shown(display), 5);
    display.BallRemoved({});
    EXPECT_EQ(Shown(display), 4);

    display.SetBallAmount(0, {});
    display.BallRemoved({});
    EXPECT_EQ(display.currentballs, -1);
    // An arrival at -1 only brings the count back to 0, so no hole may light up for it.
    display.BallArrived({});
    EXPECT_EQ(display.currentballs, 0);
    EXPECT_EQ(Shown(display), 0);
}

TEST_F(ReceptaclesTest, AFillFliesInOverTheMoveTimeAndAnEmptyFliesOutThenHides) {
    Receptacles& display = Slot(5);
    HoleFade& hole = *HolesInUse(display)[0];
    const engine::Vector3 home = hole.transform().position();
    display.BallArrived(kFar + engine::Vector3{0, 0, 7});  // flies at the hole's depth
    EXPECT_EQ(BallAt(hole), kFar);
    // Eight frames are about 0.133 s, just short of the 0.15 s move, so the ball must still be on
    // its way; the ninth frame lands it.
    RunFrames(8);
    EXPECT_GT(BallAt(hole).x, home.x + 0.01f);
    RunFrames(1);  // 0.15 s
    EXPECT_EQ(BallAt(hole), home);

    display.BallRemoved(kFar);
    RunFrames(8);
    // A leaving ball stays visible for its whole flight and is hidden only on reaching the far
    // point.
    EXPECT_TRUE(hole.BallShown());
    RunFrames(1);
    EXPECT_EQ(BallAt(hole), kFar);
    EXPECT_FALSE(hole.BallShown());
}

TEST_F(ReceptaclesTest, UsedBallsFadeWhileTheCountIsEmptyAtOnceAndANewFillStopsTheFade) {
    Receptacles& display = Slot(5);
    const std::vector<HoleFade*> holes = HolesInUse(display);
    display.SetBallAmount(3, {});
    display.BallsUsed();
    // The count is 0 as soon as the balls are used, although they stay visible while fading, so
    // new arrivals start again from the first hole.
    EXPECT_EQ(display.currentballs, 0);
    EXPECT_EQ(display.DrawnBalls(), 0);
    // 12 frames are 0.2 s, half of the 0.4 s fade, hence an alpha near 0.5.
    RunFrames(12);
    EXPECT_NEAR(holes[1]->BallAlpha(), 0.5f, 0.05f);
    display.BallArrived({});  // takes the first hole again mid-fade
    RunFrames(12);            // 0.4 s
    // The refilled hole is fully lit when the old fade would have ended, so the fill cancelled
    // that fade and was not dimmed by it.
    EXPECT_EQ(holes[0]->BallAlpha(), 1);
    EXPECT_EQ(holes[1]->BallAlpha(), 0);
    EXPECT_EQ(holes[3]->BallAlpha(), 0);  // never filled, never lit
}

TEST_F(ReceptaclesTest, TheMoneyFlashPeaksHalfWayAndReturnsAfterTheFadeTime) {
    refs()._playerColours->EmptyHoles = engine::Color(0, 0, 1, 1);
    refs()._playerColours->NotEnoughMoney = engine::Color(1, 0, 0, 1);
    Receptacles& display = Slot(2);
    const HoleFade& hole = *HolesInUse(display)[1];
    display.NotEnoughMoney();
    // The flash starts from the shared empty-hole colour, blue here, but ends on the hole's own
    // emptyColor, taken from the palette's base colour.
    EXPECT_EQ(RingColour(hole), engine::Color(0, 0, 1, 1));
    RunFrames(12);  // 0.2 s
    EXPECT_EQ(RingColour(hole), engine::Color(1, 0, 0, 1));
    RunFrames(12);  // 0.4 s
    EXPECT_EQ(RingColour(hole), hole.emptyColor);
    EXPECT_EQ(hole.emptyColor, TestPalette(3).BaseColour);
}

TEST_F(ReceptaclesTest, ATurretsHolesRunEvenlyFromTheMuzzleToTheBackOfTheLine) {
    Receptacles& display = Display();
    display.InitZaptor(18, TestPalette(3), {-3, 0, 0});
    const std::vector<HoleFade*> holes = HolesInUse(display);
    ASSERT_EQ(holes.size(), 18u);
    for (std::size_t k = 0; k < holes.size(); ++k) {
        const engine::Vector3 at = holes[k]->transform().position();
        // 18 holes have 17 gaps, so dividing by 17 puts the first hole on the muzzle at x = 3 and
        // the last exactly 3 units back at x = 0.
        EXPECT_NEAR(at.x, kAt.x - 3.0f * static_cast<float>(k) / 17, 1e-4f) << k;
        EXPECT_EQ(at.y, kAt.y);
        EXPECT_EQ(holes[k]->transform().lossyScale(), holes[0]->transform().lossyScale());
        EXPECT_EQ(holes[k]->fullColor, TestPalette(3).HighLightColour);
    }
    Receptacles& lone = Display();
    // With one hole there is no gap to divide the line by, holes - 1 being 0, so this layout needs
    // a result of its own.
    lone.InitZaptor(1, TestPalette(3), {});
    EXPECT_EQ(lone.HolesInUse(), 1);
}

TEST_F(ReceptaclesTest, ABurstDisplayKeepsItsHolesWhereTheyLandedBallsFadedRingsLeftLying) {
    Receptacles& display = Slot(3);
    display.SetBallAmount(2, {});
    const std::vector<HoleFade*> holes = HolesInUse(display);
    // Recorded before the burst, with two holes filled and one empty, so that each ring is later
    // compared with its own earlier state.
    std::vector<engine::Color> rings;
    std::vector<bool> ringsShown;
    for (const HoleFade* hole : holes) {
        rings.push_back(hole->Spren->color);
        ringsShown.push_back(hole->Spren->enabled());
    }
    display.Splode();
    EXPECT_EQ(display.currentballs, 0);
    RunFrames(150);  // the longest flight, 2 s, and the fade after it
    std::vector<engine::Vector3> landed;
    for (std::size_t k = 0; k < holes.size(); ++k) {
        const HoleFade* hole = holes[k];
        landed.push_back(hole->transform().position());
        EXPECT_EQ(hole->BallAlpha(), 0);
        EXPECT_EQ(hole->Spren->enabled(), ringsShown[k]) << "the ring stays lying where it landed";
        EXPECT_EQ(hole->Spren->color, rings[k]);
        // An upper bound on the scatter: 2 s of flight at 22 units a second plus one unit of
        // slack, 45 in all.
        EXPECT_LE((landed.back() - kAt).magnitude(), 2.0f * 22 + 1);
    }
    EXPECT_NE(landed[0], (kAt + engine::Vector3{0, 0.32f, 0}));
    // Another half second must move nothing, which shows that the holes have come to rest.
    RunFrames(30);
    for (std::size_t k = 0; k < holes.size(); ++k) EXPECT_EQ(holes[k]->transform().position(), landed[k]);
    // A slot of 3 leaves holes 3 and 4 of its group of five switched off, and the burst must not
    // bring them out.
    for (std::size_t k = 3; k < 5; ++k)
        EXPECT_FALSE(display.HoleGroups[0]->Holes[k]->gameObject()->activeSelf());
}
