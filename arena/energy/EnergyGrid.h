#pragma once
// One connected group of one team's energy elements, by cell, in the order they joined. Elements
// connect through orthogonally adjacent cells unless either side refuses the direction. The grid
// knows its bank entries (and the bases behind them) and its reactors on fuel nodes, runs its part
// of the contract cycle and hands the ball-path searches its neighbour function. A grid only
// gains elements: a leaving element makes the team rebuild its grids (EnergyGrids).

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/Coord.h"
#include "core/PathFinding.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class Block;
class EnergyBlock;
class Infrastructure;
class SearchOrder;

class EnergyGrid {
public:
    using BlockMap = engine::OrderedMap<Coord, engine::Handle<Block>>;

    BlockMap Elements;
    int teamnum = 0;                                          // of the element that founded the grid
    BlockMap BankBlocks;                                      // the elements that are bank entries
    std::vector<engine::Handle<Infrastructure>> ActualBanks;  // their distinct bases, first met first
    BlockMap ActivePgens;  // the reactors that stood on a fuel node when they joined

    // Founded by its first element, which it connects as any other.
    explicit EnergyGrid(Block& FirstElement);
    EnergyGrid(const EnergyGrid&) = delete;
    EnergyGrid& operator=(const EnergyGrid&) = delete;

    bool Connected() const { return !BankBlocks.empty(); }

    // Whether one of the block's neighbours here connects with it both ways.
    bool Takes(const Block& block) const;
    // Takes the block when it Takes it.
    bool ConnectNewItem(Block& block);
    // Switches the lines of the block and its neighbours on and enters the block at its cell.
    void ConnectToNeighbours(Block& block);
    void MergeIntoMe(EnergyGrid& other);
    // The block leaves when it is the element at its cell (and the bank entries and reactors when
    // listed there); its neighbours' lines toward it go off.
    void Remove(Block& block);
    void DisconnectNeighbours(Block& block);
    void CheckBankBlock(Block& subject);
    void CheckActivePgen(Block& subject);

    // Whether the block's role allows a connection along the unit step dir.
    static bool AmISetToConnectInThisDirection(const Block& blok, Coord dir);
    // Whether a connection from blok toward the neighbour cell may exist: true toward a cell where
    // the grid has no element with a role, else as both sides allow.
    bool ShouldIConnectInThisDirection(const Block& blok, Coord neighbour) const;
    // For the grid search: the connected element cells around an element's cell, at the cost of
    // stepping onto them (less onto a pipe). lastpos is not used.
    std::vector<PositionAndCost> getneighbours(Coord position, Coord lastpos) const;
    // The live block entered at the cell, or null.
    Block* ElementAt(Coord cell) const;
    // The order a source search from the cell takes the grid's cells in. Kept per start cell while
    // the elements and their refused directions stay as they are, so that the searches of every
    // contract cycle do not search again.
    std::shared_ptr<const SearchOrder> SearchOrderFrom(Coord start) const;

    // One contract cycle: production, consumption in element order, then the reactors' surplus to
    // the banks while the team's base has room.
    void EstablishEnergyContracts();
    // Per cycle: what the reactors on fuel nodes make less what the muzzle turrets spend per shot.
    int GetNetEProduction() const;
    int GetTotalBankedEnergy() const;

    // Clears the grid pointer of every element that still points here.
    void ReleaseElements();
    // What CheckBankBlock and CheckActivePgen list.
    static bool IsBankEntry(const Block& block);
    static bool IsActivePgen(const Block& block);
    // For a grid kept through a rebuild (GridRebuild): the team taken again from the first
    // element, and the bank entries (with their bases) and reactors on fuel nodes listed as the
    // given ones, which are its elements that are so, in element order.
    void ListRolesAgain(const std::vector<Block*>& bankEntries, const std::vector<Block*>& activePgens);
    // While its contract cycle runs.
    bool InCycle() const { return keyTakenForCycle_; }

private:
    // The elements at the four cells around a cell, in VonNeumann order (null where none).
    using Neighbours = std::array<const Block*, 4>;
    Neighbours NeighboursOf(Coord cell) const;
    bool Takes(const Block& block, const Neighbours& neighbours) const;
    void ConnectToNeighbours(Block& block, const Neighbours& neighbours);
    // ShouldIConnectInThisDirection with the element at the neighbour cell already looked up.
    static bool Connects(const Block& blok, Coord neighbour, const Block* other);
    // Enters the block at its cell; a different element there leaves the grid.
    void Enter(BlockMap& map, Block& block);
    void AddBankOf(const Block& bankEntry);  // its base, unless listed
    // Makes the map list exactly the blocks, in their order.
    void ListAs(BlockMap& map, const std::vector<Block*>& blocks);
    // Whether the cell is within a step of the box around the cells elements ever joined at: a
    // grid farther away cannot take a block there, and the test costs nothing beside Takes' lookups
    // (a team of many small grids asks every grid about every new block).
    bool Near(Coord cell) const;
    // Changes whenever an element comes, goes, dies or changes the directions it refuses.
    std::uint64_t ConnectionKey() const;
    void ForgetSearchOrdersIfChanged() const;

    // The income count visits only the elements that are not pipes (a pipe neither makes nor
    // spends), listed again after the elements change.
    std::uint64_t elementChanges_ = 0;
    // The box around every cell an element joined at; it never shrinks (a grid that loses
    // elements is rebuilt).
    int left_ = 0, right_ = -1, bottom_ = 0, top_ = -1;
    mutable std::uint64_t earnersFor_ = static_cast<std::uint64_t>(-1);
    mutable std::vector<engine::Handle<Block>> earners_;

    mutable std::unordered_map<Coord, std::shared_ptr<const SearchOrder>> searchOrders_;
    mutable std::uint64_t searchOrdersKey_ = 0;
    // Within a contract cycle the elements stay as they are, so the key is taken once for all its
    // searches instead of once per search (which walks every element).
    bool keyTakenForCycle_ = false;
};
