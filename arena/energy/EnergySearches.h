#pragma once
// The source searches behind ProsumerPaths. Each is made for one demand and run once: it takes the
// grid's sources in the search order from the block that asks (cheapest path first, among equal
// costs the one reached last) until the demand is met, and asks each for what it can give along
// the path found. The base class finds bank entries for a turret.

#include <cstddef>

#include "arena/energy/EnergyBallInfo.h"
#include "arena/energy/EnergyGrid.h"
#include "core/Coord.h"

class Block;
class EnergyBlock;
class Infrastructure;
class SearchOrder;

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
    // The cells of the grid's sources of this kind.
    virtual const EnergyGrid::BlockMap& Sources() const;
    virtual int GetESourceAvailableE(Coord cord) const;
    virtual EnergyBlock* GetESourceEnergon(Coord cord) const;
    // The bank sends amount balls to the consumer, paid from its base at once. The source is the
    // visit's cell of the search order.
    virtual void RequestBalls(int amount, const SearchOrder& order, std::size_t visit, EnergyBlock& energon);

    // The cells from the consumer to the source; from the source to the consumer when reverse.
    static const EnergyPath& GetPathFromESource(const SearchOrder& order, std::size_t visit, bool reverse);
    // The base behind the bank entry at the cell, or null.
    Infrastructure* BankBase(Coord cord) const;

private:
    bool SuccessCheck(const SearchOrder& order, std::size_t visit);
};

// A turret asks the reactors that stood on fuel nodes for their uncommitted energy.
class SearchForPgensForZaptor : public SearchForEnergySourcesForZaptors {
public:
    using SearchForEnergySourcesForZaptors::SearchForEnergySourcesForZaptors;

protected:
    const EnergyGrid::BlockMap& Sources() const override;
    int GetESourceAvailableE(Coord cord) const override;
    EnergyBlock* GetESourceEnergon(Coord cord) const override;
    void RequestBalls(int amount, const SearchOrder& order, std::size_t visit, EnergyBlock& energon) override;
};

// A reactor's surplus or a shop's refund goes to the bank entries whose bases have room.
class SearchForBanksForPgens : public SearchForEnergySourcesForZaptors {
public:
    using SearchForEnergySourcesForZaptors::SearchForEnergySourcesForZaptors;

protected:
    int GetESourceAvailableE(Coord cord) const override;
    void RequestBalls(int amount, const SearchOrder& order, std::size_t visit, EnergyBlock& energon) override;
};

// An independent shop's purchase is paid by the banks it reaches and their balls come to it.
class SearchForEnergySourceForShop : public SearchForEnergySourcesForZaptors {
public:
    using SearchForEnergySourcesForZaptors::SearchForEnergySourcesForZaptors;

protected:
    void RequestBalls(int amount, const SearchOrder& order, std::size_t visit, EnergyBlock& energon) override;
};
