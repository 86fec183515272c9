/*
 * Tests the cursor's single Action at a shop: with an empty hand it buys the ware, with a block in
 * hand it sells it back. Tests place a player beside a shop, turn it so the cursor lies on the
 * shop's cell, press Action, then compare the base's energy reserve, the hand, the sounds, and
 * what was sent to peers or recorded. Tests that read the match's records turn recording on before
 * the first press. Because one button does both, a test that wants two purchases in a row must
 * empty the hand in between.
 */
#include <gtest/gtest.h>

#include "BuildFixture.h"
#include "arena/Infrastructure.h"
#include "arena/build/BankNoMoneyFade.h"
#include "arena/receptacles/DisplayProbe.h"
#include "core/services/PlayerColours.h"

using namespace buildtest;

namespace {

class BuySellTest : public BuildTest {
protected:
    // Places what the player holds on the free cell to its right and turns back to the shop.
    void PlaceToTheRight(Builder& player) {
        // Action works on the cell the cursor was last turned to, so the turn must come first.
        // From (1, 6) the block lands on (2, 6), and turning back puts the cursor on the shop at
        // (0, 6) for the next press.
        player.Face(Direction::Right);
        player.Cursor().Action();
        player.Face(Direction::Left);
    }
};

}  // namespace

TEST_F(BuySellTest, APurchaseAtTheOwnBaseShopPaysAndPutsTheWareInHand) {
    match->recording = true;
    Builder& player = AtReactorShop(15);
    player.Cursor().Action();

    // The reactor costs 5: 15 - 5 = 10, and the second purchase below leaves 5.
    EXPECT_EQ(base->EnergyReserve, 10);
    Block* held = player.Held();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->WhatAmI, Things::Pgen);
    EXPECT_EQ(held->TeamNum, 1);
    EXPECT_EQ(held->PlayerNum, 1);
    // An ID pairs the team with a running number: this first purchase gets 3 and the next one 4.
    EXPECT_EQ(held->ID, UniqueBlockID(1, 3));
    EXPECT_EQ(held->StartingHitPoints, 5);  // its hit points are known while it is carried
    EXPECT_EQ(held->transform().parent(), &player.Cursor().transform());
    // A carried block stays out of the grid's list, so it cannot be found as standing anywhere
    // until it is placed.
    for (Block* listed : solids().GetAll()) EXPECT_NE(listed, held);
    EXPECT_TRUE(player.carrying);
    EXPECT_FALSE(player.Cursor().Reticle->enabled());
    EXPECT_TRUE(player.Cursor().TractorBeam->gameObject()->activeSelf());
    // The sound names read from the shop's side: a purchase plays Sell, and a sale plays Buy.
    EXPECT_EQ(player.sounds, std::vector<PlayerSound>{PlayerSound::Sell});
    EXPECT_EQ(Sent<BuyMessage>(), (std::vector<BuyMessage>{{Things::Pgen, {0, 6}}}));
    EXPECT_EQ(build->buys, (std::vector<BuyRecord>{{1, Things::Pgen, {0, 6}}}));

    // With the hand still full, the next Action would sell the reactor instead of buying a second
    // one.
    PlaceToTheRight(player);
    player.Cursor().Action();
    EXPECT_EQ(player.Held()->ID, UniqueBlockID(1, 4));
    EXPECT_EQ(base->EnergyReserve, 5);
}

// The boundary case: a reserve of 5 exactly equal to the price of 5 is enough.
TEST_F(BuySellTest, TheLastAffordablePurchaseEmptiesTheReserve) {
    Builder& player = AtReactorShop(5);
    player.Cursor().Action();
    EXPECT_EQ(base->EnergyReserve, 0);
    EXPECT_EQ(player.Cursor().WhatAreYeHoldin(), Things::Pgen);
}

TEST_F(BuySellTest, ShortOfEnergyTheBankAndThePriceSlotFlashAndNothingIsBought) {
    // A distinct red, so that a flashing ring can be told from an empty one.
    refs()._playerColours->NotEnoughMoney = engine::Color(1, 0, 0, 1);
    Builder& player = AtReactorShop(4);
    player.Cursor().Action();

    EXPECT_EQ(base->EnergyReserve, 4);
    EXPECT_FALSE(player.Cursor().AreYeHoldin());
    EXPECT_EQ(player.sounds, std::vector<PlayerSound>{PlayerSound::Negatory});
    EXPECT_TRUE(online->sent.empty());
    // Holes are indexed from 0, so with 4 energy against a price of 5, index 4 is the fifth hole,
    // the one the bank cannot fill.
    const HoleFade& reactorSlot =
        *receptacletest::HolesInUse(*base->getShop(Things::Pgen)->_Shop->_EnergySlot->_Receptacles)[4];
    // The control: the wall's shop was not asked, so its slot must keep its empty colour.
    const HoleFade& wallSlot =
        *receptacletest::HolesInUse(*base->getShop(Things::Wall)->_Shop->_EnergySlot->_Receptacles)[0];

    const engine::Material& glow = base->NoMoney->Mren->material;
    RunFrames(12);  // 0.2 s: the peak
    EXPECT_NEAR(glow.GetColor(BankNoMoneyFade::ColourProperty).r, 1, 0.1f);
    EXPECT_EQ(receptacletest::RingColour(reactorSlot), refs()._playerColours->NotEnoughMoney);
    EXPECT_EQ(receptacletest::RingColour(wallSlot), wallSlot.emptyColor);
    // After 25 frames in all, about 0.42 s, the glow has faded back to black.
    RunFrames(13);
    EXPECT_EQ(glow.GetColor(BankNoMoneyFade::ColourProperty), engine::Color::black());
}

// From (15, 6) facing right, the cursor is on team 2's reactor shop at (16, 6). An empty-handed
// press there does not even play Negatory, whereas trying to sell there does.
TEST_F(BuySellTest, AnotherTeamsShopIgnoresTheBuyerSilently) {
    Builder& player = MakeBuilder(1, 1, {15, 6});
    MakeBuilder(2, 2, {15, 2}, LeftRight::Right);
    Infrastructure& theirs = RightBase(15);
    player.Face(Direction::Right);
    player.Cursor().Action();
    EXPECT_FALSE(player.Cursor().AreYeHoldin());
    EXPECT_TRUE(player.sounds.empty());
    EXPECT_EQ(theirs.EnergyReserve, 15);
}

TEST_F(BuySellTest, TutorialRulesRefuseKindsAndTheShoppingListIsUsedUp) {
    Builder& player = AtReactorShop(35);
    Build& cursor = player.Cursor();
    cursor.BuyRestricted = true;
    cursor.CanOnlyBuyThese = {Things::Wall};
    cursor.Action();
    EXPECT_FALSE(cursor.AreYeHoldin());
    EXPECT_EQ(player.LastSound(), PlayerSound::Negatory);

    // From here two rules apply together: the kind must be allowed and must still be on the
    // shopping list.
    cursor.CanOnlyBuyThese = {Things::Pgen};
    cursor.shoppingListRestricted = true;
    cursor.HytuteShoppingList = {Things::Pgen, Things::Wall, Things::Pgen};
    // A purchase strikes out the last matching entry: {Pgen, Wall, Pgen} becomes {Pgen, Wall}.
    // Removing the first match would leave {Wall, Pgen}.
    const std::vector<std::vector<Things>> listAfterEachPurchase = {{Things::Pgen, Things::Wall},
                                                                    {Things::Wall}};
    for (const auto& left : listAfterEachPurchase) {
        cursor.Action();  // buys
        EXPECT_TRUE(cursor.AreYeHoldin());
        EXPECT_EQ(cursor.HytuteShoppingList, left);
        // Selling frees the hand and returns the energy but does not put the entry back on the
        // list.
        cursor.Action();  // sells it back
    }
    cursor.Action();  // the list holds no more reactors
    EXPECT_FALSE(cursor.AreYeHoldin());
    EXPECT_EQ(player.LastSound(), PlayerSound::Negatory);
}

TEST_F(BuySellTest, ASaleRefundsByTheHitPointsLeftAndIsRecorded) {
    match->recording = true;
    Builder& player = AtReactorShop(15);
    Build& cursor = player.Cursor();
    struct Case {
        float hp;
        int refund;
    };
    // At full health a reactor returns its price of 5, one energy per hit point. Halves round to
    // the even number: 2.5 gives 2 and 3.5 gives 4. The reserve runs 15, 10, 15, then 10, 12, then
    // 7, 11, so each purchase stays affordable.
    for (const Case& c : {Case{5, 5}, Case{2.5f, 2}, Case{3.5f, 4}}) {
        SCOPED_TRACE(c.hp);
        cursor.Action();
        player.Held()->HitPoints = c.hp;
        // Read after the purchase, so the difference is the refund alone.
        const int before = base->EnergyReserve;
        cursor.Action();
        EXPECT_EQ(base->EnergyReserve, before + c.refund);
        EXPECT_FALSE(cursor.AreYeHoldin());
        EXPECT_FALSE(player.carrying);
        EXPECT_TRUE(cursor.Reticle->enabled());
        // LastSound also answers Buy when nothing has played, but the purchase has already added
        // Sell, so this Buy comes from the sale.
        EXPECT_EQ(player.LastSound(), PlayerSound::Buy);
    }
    EXPECT_EQ(Sent<SellMessage>().size(), 3u);
    EXPECT_EQ(build->sells.size(), 3u);
    EXPECT_EQ(build->sells[0], std::make_pair(1, Coord(0, 6)));
}

TEST_F(BuySellTest, ASaleCannotRaiseTheReserveAbove35) {
    Builder& player = AtReactorShop(35);
    player.Cursor().Action();
    // The purchase left 30. From 34 a full refund of 5 would reach 39, and the cap holds it at 35.
    base->AlterEnergyAmountFactually(4);  // 34
    player.Cursor().Action();
    EXPECT_EQ(base->EnergyReserve, 35);
}

TEST_F(BuySellTest, RefusedSalesKeepTheBlockInHand) {
    Builder& player = AtReactorShop(15);
    Build& cursor = player.Cursor();
    cursor.Action();
    cursor.SellRestricted = true;
    cursor.Action();
    EXPECT_TRUE(cursor.AreYeHoldin());
    EXPECT_EQ(player.LastSound(), PlayerSound::Negatory);
    EXPECT_EQ(base->EnergyReserve, 10);

    // Lifted so that only the shop's owner can be the reason for the second refusal.
    cursor.SellRestricted = false;
    MakeBuilder(2, 2, {15, 2}, LeftRight::Right);
    RightBase(15);
    player.StandAt({15, 6}, Direction::Right);
    cursor.Action();  // at another team's shop
    EXPECT_TRUE(cursor.AreYeHoldin());
    EXPECT_EQ(player.LastSound(), PlayerSound::Negatory);
    EXPECT_TRUE(Sent<SellMessage>().empty());
}

TEST_F(BuySellTest, ComputerPlayersAndMutedReplaysBuyAndSellWithoutTheirSounds) {
    Builder& player = AtReactorShop(15);
    player.computer = true;
    player.Cursor().Action();
    player.Cursor().Action();
    // Each cause of silence is tried alone: first a computer player, then a human player in a
    // muted replay.
    player.computer = false;
    build->soundsOff = true;
    player.Cursor().Action();
    player.Cursor().Action();
    EXPECT_TRUE(player.sounds.empty());
    EXPECT_EQ(base->EnergyReserve, 15);
}

TEST_F(BuySellTest, AUniversalShopsBlockStaysUniversalForEveryTeam) {
    Builder& buyer = MakeBuilder(2, 2, {1, 6}, LeftRight::Right);
    Builder& other = MakeBuilder(1, 1, {3, 8});
    Infrastructure& universal = ReadyBase(1001, 5, {0, 5}, Direction::Right, 15);
    buyer.Face(Direction::Left);
    buyer.Cursor().Action();
    Block* held = buyer.Held();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(universal.EnergyReserve, 10);
    // The first purchase's number 3 is raised by 100000 here, giving (1001, 100003), and the team
    // part is the shop's team, not the buyer's.
    EXPECT_EQ(held->ID, UniqueBlockID(1001, 3 + 50000 + 50000));
    EXPECT_EQ(held->TeamNum, 1001);
    EXPECT_EQ(held->PlayerNum, 1001);

    buyer.Face(Direction::Up);  // (1, 7)
    buyer.Cursor().Action();
    const Block* placed = solids().GetThingHere({1, 7});
    ASSERT_NE(placed, nullptr);
    // Placing changes the owner from 1001 to the player who placed it, while the team stays 1001.
    // That team is what lets player 1 of team 1 take the block below.
    EXPECT_EQ(placed->PlayerNum, 2);
    EXPECT_EQ(placed->TeamNum, 1001);

    other.StandAt({2, 7}, Direction::Left);
    other.Cursor().Action();
    EXPECT_EQ(other.Held(), placed);
}
