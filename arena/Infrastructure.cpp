/*
 * Runs a base from map record to destruction. Init must come first, since Initialise reads the
 * team, facing and energy it stores; Initialise then places the base and hands its parts their
 * owner and colours. Damage drains the one HP pool until Die takes the parts down and tells the
 * base manager. Purchases and refunds change EnergyReserve first and the bank display after it.
 */
#include "arena/Infrastructure.h"

#include <algorithm>
#include <string>

#include "arena/ArenaMatchServices.h"
#include "arena/Bank.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/BlockArt.h"
#include "arena/IncomeGuage.h"
#include "maps/Corners.h"
#include "arena/Shop.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/TeamsManager.h"
#include "core/References.h"
#include "core/Tools.h"
#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

void Infrastructure::Init(const MapBase& data) {
    Data = data.Copy();
    // The team is settled before AddBase, so the manager receives the base under its final team
    // number.
    if (TeamInfrastructureManager* tinfra = TeamInfrastructureManager::Instance.get())
        if (tinfra->ShouldIBeMadeNeutral(Data.T)) Data.T = Constants::NeutralPlayerNum;
    EnergyReserve = data.NE;
    if (BaseManager* manager = BaseManager::Instance.get()) manager->AddBase(*this);
}

void Infrastructure::Initialise(const ColourPalette& pal, bool mapmaker) {
    if (initialised) return;
    initialised = true;
    Palette = pal;
    if (BlockArt* art = BaseArt.get()) {
        art->SetColour(pal);
        art->SetFacing(Data.Face);
    }
    // The bank starts from the reserve that Init took from the record.
    if (Bank* bank = _Bank.get()) bank->Init(EnergyReserve, pal);
    for (const auto& handle : Shops) {
        Block* block = handle.get();
        if (!block) continue;
        block->Facing = Data.Face;
        // Gives the shop block its art before SetupBlocks below initialises and tints that block.
        if (Shop* shop = block->_Shop.get()) shop->Initialise(*this, pal);
    }
    // The base is moved and turned before the blocks' Init, so they are in their final place when
    // they set themselves up.
    SetTransForm();
    SetupBlocks(Shops, false);
    if (!mapmaker)
        SetupBlocks(EnergyConnectionBlocks, false);
    else if (IncomeGuage* gauge = _IncomeGauge.get())
        gauge->SetEnabled(false);  // the editor's base has no income to show
    // The walls initialise themselves; they take the base's owner so that they count as its team's.
    for (const auto& handle : InvincoWalls)
        if (Block* wall = handle.get()) StampOwner(*wall);
    if (Corners* corners = _Corners.get()) corners->AddCornersToCamManager();
}

// The unturned base faces Right. Left mirrors it, Up turns it by 90 degrees, and Down does both:
// the mirror points it left and the turn then brings it down.
void Infrastructure::SetTransForm() {
    engine::Transform& t = transform();
    t.SetPosition(Data.Wall.ToVec3(0));
    if (Data.Face == Direction::Down || Data.Face == Direction::Left) t.SetLocalScale({-1, 1, 1});
    if (Data.Face == Direction::Up || Data.Face == Direction::Down) {
        t.SetLocalEulerAngles({0, 0, 90});
        const engine::Vector3 shift{Data.Face == Direction::Up ? 0.138f : -0.138f, -0.099f, 0};
        // The shift is added to each child's current position, so a second run would move the
        // parts again; the initialised flag in Initialise prevents that.
        for (engine::Transform* child : t.children()) child->SetLocalPosition(child->localPosition() + shift);
    }
}

void Infrastructure::SetupBlocks(const std::vector<engine::Handle<Block>>& blocks, bool enable) {
    for (const auto& handle : blocks) {
        Block* block = handle.get();
        if (!block) continue;
        if (enable) block->SetEnabled(true);
        // The owner is stamped before Init, so the block already carries its team number when it
        // sets itself up.
        StampOwner(*block);
        block->Init();
        block->Tint(Palette, false);
    }
}

// Owned by the team's first player (0 for a team without players) and the base's team.
void Infrastructure::StampOwner(Block& block) const {
    block.PlayerNum = Refs::Ref ? Refs::Ref->Teams().GetFirstPlayerNumFromThisTeam(Data.T) : 0;
    block.TeamNum = Data.T;
}

void Infrastructure::TakeDamage(float damage) {
    // The scaled value is also what the art receives. In the tutorial a hit of 4 counts as 10 and
    // takes a fresh base from 32 to 22, a ratio of about 0.69.
    if (ArenaMatch().ProperTutorial()) damage *= 2.5f;
    HP -= damage;
    if (HP <= 0) {
        // A base whose peer decides stays standing with HP at or below zero, and this hit leaves
        // its art unchanged.
        if (!PeerDecidesMyDeath()) Die();
        return;
    }
    if (BlockArt* art = BaseArt.get()) {
        art->SetDamage(GetHPRatio());
        art->Hurt(HP, damage, Data.T, Constants::BaseShakeMultiplier);
    }
}

// In an online match with remote players, another playing team's base dies when its peer says so.
bool Infrastructure::PeerDecidesMyDeath() const {
    return ArenaMatch().OnlineWithRemotePlayers() && Data.T < Constants::NeutralPlayerNum &&
           Data.T != WhatsMyTeamNum();
}

void Infrastructure::Die() {
    // Further hits on a base at zero HP arrive here again; the flag keeps the teardown and the
    // report to the manager to one run.
    if (Dead) return;
    Dead = true;
    // In a tutorial match the base is only marked dead: its parts stay as they are and the base
    // manager is not told.
    if (ArenaMatch().TutorialMatch()) return;
    for (const auto& shop : Shops)
        if (Block* block = shop.get()) block->Splode();
    if (Bank* bank = _Bank.get()) bank->Die();
    if (BlockArt* art = BaseArt.get()) art->gameObject()->SetActive(false);
    if (IncomeGuage* gauge = _IncomeGauge.get()) gauge->gameObject()->SetActive(false);
    DisableBlocks();
    if (BaseManager* manager = BaseManager::Instance.get()) manager->BaseDied(*this);
}

void Infrastructure::DisableBlocks() {
    for (const auto& handle : EnergyConnectionBlocks)
        if (Block* block = handle.get()) block->LeaveGrids();
    for (const auto& handle : InvincoWalls)
        if (Block* block = handle.get()) block->SetEnabled(false);
}

void Infrastructure::AlterEnergyAmount(int changeAmount, const engine::Vector3& tofrom) {
    // The reserve changes first because the display is passed the new total along with the change.
    AlterEnergyAmountFactually(changeAmount);
    AlterEnergyAmountVisually(changeAmount, tofrom);
}

void Infrastructure::AlterEnergyAmountFactually(int changeAmount) {
    // Energy above the cap is lost: a bank 5 short of MaxEnergy that gains 8 keeps 5. Spending is
    // not checked here, so callers must test the price beforehand.
    EnergyReserve = std::min(EnergyReserve + changeAmount, MaxEnergy);
}

void Infrastructure::AlterEnergyAmountVisually(int changeAmount, const engine::Vector3& tofrom) {
    if (Bank* bank = _Bank.get()) bank->ChangeEnergy(changeAmount, EnergyReserve, tofrom);
}

Block* Infrastructure::getShop(Things ware) const {
    for (const auto& handle : Shops)
        if (Block* block = handle.get(); block && block->_Shop && block->_Shop->WhatISell == ware)
            return block;
    return nullptr;
}

void Infrastructure::SetName(std::string_view playerName, const ColourPalette& playerPalette) {
    engine::TextMesh* plate = NameText.get();
    if (!plate || playerName.empty()) return;
    // The plate shows markup; a name must not bring its own.
    plate->text.append(" ").append(Tools::EscapeRichText(std::string(playerName)));
    plate->color = playerPalette.BaseColour;
}

void Infrastructure::Update() {
    if (ShowE) FrontEnd().SetDebugText(std::to_string(EnergyReserve));
}
