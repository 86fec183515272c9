/*
 * Checks how shops show prices, take payment and give refunds, both shops that belong to a base
 * and independent ones that stand on the energy network. The fixture sends an independent shop
 * through the start-up of preplaced blocks, so the tests see it joined to its grid. A purchase
 * runs from the builder's facing and cursor action to the shop, the bank reserve and the price
 * display. Payment shows at once while a refund needs frames to travel, so some checks follow the
 * action directly and others follow RunFrames.
 */
#include <gtest/gtest.h>

#include "BuildFixture.h"
#include "arena/Buyable.h"
#include "arena/Infrastructure.h"
#include "arena/art/IndieShopArt.h"
#include "arena/build/BankNoMoneyFade.h"
#include "arena/receptacles/DisplayProbe.h"
#include "core/services/PlayerColours.h"

using namespace buildtest;
using receptacletest::HolesInUse;
using receptacletest::RingColour;

namespace {

class ShopTest : public BuildTest {
protected:
    // An independent shop of team 1 set up as the map's blocks are, facing dir.
    Shop& IndieShop(Coord cell, Things ware, Direction dir) {
        // Team, facing and ware are set before the start-up call so that the block is initialised
        // with them. The list is emptied afterwards, because a block left in it would be handed to
        // the start-up again by the next call.
        Block* block = engine::Instantiate<Block>("IndieShop", cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = 1;
        block->PlayerNum = 1;
        block->FacingData = static_cast<int>(dir);
        block->_Shop->WhatISell = ware;
        tinfra().PrePlacedBlocks.emplace_back(block);
        tinfra().InitialiseAllStartingBlocks();
        tinfra().PrePlacedBlocks.clear();
        return *block->_Shop;
    }
};

}  // namespace

TEST_F(ShopTest, PriceSlotsShowTheWaresPrice) {
    MakeBuilder(1, 1, {3, 3});
    Infrastructure& left = LeftBase(15);
    // The number of holes in use stands for the price: 5 for a Pgen or a Zaptor, 1 for a Wall.
    for (const auto& [ware, holes] : {std::pair{Things::Pgen, 5}, {Things::Wall, 1}, {Things::Zaptor, 5}}) {
        const EnergySlot& slot = *left.getShop(ware)->_Shop->_EnergySlot;
        const Receptacles& display = *slot._Receptacles;
        EXPECT_EQ(display.HolesInUse(), holes);
        const HoleFade& hole = *HolesInUse(display).front();
        EXPECT_EQ(hole.emptyColor, TestPalette(0).BaseColour);
        EXPECT_EQ(hole.fullColor, TestPalette(0).HighLightColour);
    }
    struct Case {
        ShopWares ware;
        Things sold;
        int price;
    };
    // The last row casts the raw number 9 to pin what such a value maps to: Things::Wall at price
    // 1.
    for (const Case& c : {Case{ShopWares::SuperBarrier, Things::SuperWall, 5},
                          {ShopWares::Barrier, Things::WeakWall, 1},
                          {ShopWares::Pgen, Things::Pgen, 5},
                          {static_cast<ShopWares>(9), Things::Wall, 1}}) {
        EXPECT_EQ(Shop::ShopWareToThing(c.ware), c.sold);
        EXPECT_EQ(Buyable::GetPrice(c.sold), c.price);
    }
}

TEST_F(ShopTest, AnIndependentShopIsPaidByItsGridsBanksAndRefundsIntoThem) {
    Builder& player = MakeBuilder(1, 1, {-3, 7});
    volumes->AddVolume(CoordRect({-3, 7}, {1, 1}));
    Infrastructure& left = LeftBase(15);  // a bank entry at (-2, 6)
    // The shop faces up toward the builder at (-3, 7), which leaves its right side free to join
    // the bank entry at (-2, 6). Its Infra is null, so the price of 5 comes through the grid: 15 -
    // 5 = 10, then back to 15 after the refund.
    Shop& shop = IndieShop({-3, 6}, Things::Pgen, Direction::Up);
    const EnergySlot& slot = *shop._EnergySlot;
    EXPECT_EQ(slot._Receptacles->HolesInUse(), 5);
    EXPECT_EQ(slot.transform().localScale(), engine::Vector3(0.75f, 0.75f, 0.001f));
    // The slot sits in the art's holes, and its display with it.
    const auto& art = dynamic_cast<const IndieShopArt&>(*shop._Block->_BlockArt);
    EXPECT_EQ(slot.transform().parent(), &art.HolesPos->transform());
    const engine::Vector3 holes = art.HolesPos->transform().position();
    EXPECT_LT(engine::Vector3::Distance(slot.transform().position(), holes), 1e-5f);
    EXPECT_LT(engine::Vector3::Distance(slot._Receptacles->transform().position(), holes), 1e-5f);
    EXPECT_EQ(shop.Infra, nullptr);

    player.Face(Direction::Down);
    player.Cursor().Action();
    EXPECT_EQ(player.Cursor().WhatAreYeHoldin(), Things::Pgen);
    EXPECT_EQ(left.EnergyReserve, 10);  // the banks pay at once, the balls follow
    // The price arrived in the holes and is used up: the count is gone, the balls fade.
    EXPECT_EQ(slot._Receptacles->currentballs, 0);
    for (const HoleFade* hole : HolesInUse(*slot._Receptacles)) EXPECT_EQ(hole->BallAlpha(), 1);

    player.Cursor().Action();  // sold back: the refund travels to the bank as balls
    EXPECT_FALSE(player.Cursor().AreYeHoldin());
    RunFrames(120);
    EXPECT_EQ(left.EnergyReserve, 15);
}

TEST_F(ShopTest, AnIndependentShopWithoutBankedEnergyRefusesAndOnlyItsSlotFlashes) {
    Builder& player = MakeBuilder(1, 1, {4, 5});
    Infrastructure& left = LeftBase(15);  // not connected to the shop
    refs()._playerColours->NotEnoughMoney = engine::Color(1, 0, 0, 1);
    // A wall costs 1 and the base holds 15, so the refusal comes from the missing connection and
    // not from a lack of energy.
    Shop& shop = IndieShop({5, 5}, Things::Wall, Direction::Right);
    player.Face(Direction::Right);
    player.Cursor().Action();
    EXPECT_FALSE(player.Cursor().AreYeHoldin());
    EXPECT_EQ(player.LastSound(), PlayerSound::Negatory);
    RunFrames(12);  // 0.2 s: the slot's flash at its peak, the bank dark
    EXPECT_EQ(RingColour(*HolesInUse(*shop._EnergySlot->_Receptacles).front()),
              refs()._playerColours->NotEnoughMoney);
    EXPECT_EQ(left.NoMoney->Mren->material.GetColor(BankNoMoneyFade::ColourProperty), engine::Color::black());
    EXPECT_EQ(left.EnergyReserve, 15);
}

TEST_F(ShopTest, AShopWithNeitherBaseNorEnergyRoleNeverSells) {
    // Added to a bare object, the component has no base or energy role to draw on, and both calls
    // below must cope with that.
    engine::GameObject* object = world.CreateGameObject("bare shop");
    auto* shop = object->AddComponent<Shop>();
    EXPECT_FALSE(shop->CanIAffordThis());
    shop->Transact(-5);  // and pays nothing
}
