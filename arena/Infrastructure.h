#pragma once
// A team's base, built from a map record: the team's stored energy, one pool of 32 hit points
// shared by all its parts (shops, bank entry blocks, walls), and its bank display. Its death blows up
// its shops and, when it was the team's last living base, kills every member of the team.

#include <string_view>
#include <vector>

#include "core/Constants.h"
#include "core/Things.h"
#include "core/services/ColourPalette.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/RendererFigures.h"
#include "maps/MapBase.h"

class Bank;
class BankNoMoneyFade;
class Block;
class BlockArt;
class Corners;
class IncomeGuage;

class Infrastructure : public engine::Component {
public:
    engine::Handle<Corners> _Corners;
    MapBase Data;                                               // own copy of the map record
    std::vector<engine::Handle<Block>> EnergyConnectionBlocks;  // where energy balls enter the bank
    std::vector<engine::Handle<Block>> InvincoWalls;
    std::vector<engine::Handle<Block>> Shops;
    engine::Handle<Bank> _Bank;
    engine::Handle<IncomeGuage> _IncomeGauge;
    engine::Handle<BlockArt> BaseArt;
    engine::Handle<BankNoMoneyFade> NoMoney;        // the bank's flash when a purchase is refused
    engine::Handle<engine::TextMesh> NameText;      // the name plate
    std::vector<engine::Handle<Block>> AllMyPgens;  // the team's reactors; they add and remove themselves
    ColourPalette Palette;
    bool initialised = false;
    bool Dead = false;
    int EnergyReserve = Constants::DefaultStartingEnergyAmount;
    int MaxEnergy = Constants::MaxEnergyBankAmount;
    float HP = Constants::HP_Base;
    bool ShowE = false;  // debugging: the reserve goes to the debug line every frame

    // From the map record; inside an arena a base of a team without players turns neutral and
    // registers with the base manager.
    void Init(const MapBase& data);
    // Once: colours, bank, shops, placement at the Wall cell turned for Face, the parts joining the
    // grids, and the camera corners. mapmaker: the editor's live base, whose connection blocks stay out.
    void Initialise(const ColourPalette& pal, bool mapmaker);

    void TakeDamage(float damage);
    void Die();
    // The connection blocks leave their grids (staying enabled); the walls are disabled.
    void DisableBlocks();

    void AlterEnergyAmount(int changeAmount, const engine::Vector3& tofrom);
    // Capped at MaxEnergy; no lower bound.
    void AlterEnergyAmountFactually(int changeAmount);
    void AlterEnergyAmountVisually(int changeAmount, const engine::Vector3& tofrom);
    int GetCapacityLeft() const { return MaxEnergy - EnergyReserve; }
    float GetHPRatio() const { return HP / Constants::HP_Base; }
    // The first shop block selling the ware, or null.
    Block* getShop(Things ware) const;
    // Adds the owner's name to the name plate in the owner's base colour; an empty name changes nothing.
    void SetName(std::string_view playerName, const ColourPalette& playerPalette);

protected:
    void Update() override;

private:
    void SetTransForm();
    void SetupBlocks(const std::vector<engine::Handle<Block>>& blocks, bool enable);
    void StampOwner(Block& block) const;
    bool PeerDecidesMyDeath() const;
};
