#pragma once
// The source searches behind ProsumerPaths. Each is made for one demand and run once: the grid
// search starts at the block that asks and never reaches its goal, so it visits the grid's cells
// cheapest path first (among equal costs the one reached last) until the demand is met, and asks
// each source it reaches for what it can give. The base class finds bank entries for a turret.

#include "arena/energy/EnergyBallInfo.h"
#include "core/Coord.h"
#include "core/PathFinding.h"

class Block;
class EnergyBlock;
class EnergyGrid;
class Infrastructure;

class SearchForEnergySourcesForZaptors {
public:
    int requiredEnergy;  // demand still open
    EnergyGrid& grid;
    Block& consumer;  // the block that asks; for the banking search the block that gives

    SearchForEnergySourcesForZaptors(Block& asker, int amount, EnergyGrid& searched)
        : requiredEnergy(amount), grid(searched), consumer(asker) {}
    virtual ~SearchForEnergySourcesForZaptors() = default;

    // Searches and requests; nothing is kept afterwards.
    void Run();

protected:
    virtual bool IsESourceHere(Coord cord) const;
    virtual int GetESourceAvailableE(Coord cord) const;
    virtual EnergyBlock* GetESourceEnergon(Coord cord) const;
    // The bank sends amount balls to the consumer, paid from its base at once.
    virtual void RequestBalls(int amount, const AStarNode& node, EnergyBlock& energon);

    // The cells from the consumer to the source; from the source to the consumer when reverse.
    static EnergyPath GetPathFromESource(const AStarNode& node, bool reverse);
    // The base behind the bank entry at the cell, or null.
    Infrastructure* BankBase(Coord cord) const;

private:
    bool SuccessCheck(const AStarNode& node);
};

// A turret asks the reactors that stood on fuel nodes for their uncommitted energy.
class SearchForPgensForZaptor : public SearchForEnergySourcesForZaptors {
public:
    using SearchForEnergySourcesForZaptors::SearchForEnergySourcesForZaptors;

protected:
    bool IsESourceHere(Coord cord) const override;
    int GetESourceAvailableE(Coord cord) const override;
    EnergyBlock* GetESourceEnergon(Coord cord) const override;
    void RequestBalls(int amount, const AStarNode& node, EnergyBlock& energon) override;
};

// A reactor's surplus or a shop's refund goes to the bank entries whose bases have room.
class SearchForBanksForPgens : public SearchForEnergySourcesForZaptors {
public:
    using SearchForEnergySourcesForZaptors::SearchForEnergySourcesForZaptors;

protected:
    int GetESourceAvailableE(Coord cord) const override;
    void RequestBalls(int amount, const AStarNode& node, EnergyBlock& energon) override;
};

// An independent shop's purchase is paid by the banks it reaches and their balls come to it.
class SearchForEnergySourceForShop : public SearchForEnergySourcesForZaptors {
public:
    using SearchForEnergySourcesForZaptors::SearchForEnergySourcesForZaptors;

protected:
    void RequestBalls(int amount, const AStarNode& node, EnergyBlock& energon) override;
};
