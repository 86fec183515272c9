#pragma once
// Rebuilding a grid without making it again. A rebuild re-adds the grid's elements in their order
// (EnergyGrids::ReDoGrid). When every element after the first connects with one before it and no
// other grid of the team takes any of them, that gives back the same elements in the same order:
// the grid is then kept, and only what re-adding does besides is done (the lines it asks on as
// each element joins shown, each role started, the bank entries and reactors listed again). The elements are
// read once into a flat table, so that finding their neighbours does not go through their handles.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Coord.h"
#include "core/Things.h"

class Block;
class EnergyBlock;
class EnergyGrid;
class EnergyLines;

class GridRebuild {
public:
    // Whether re-adding the grid's elements would give the same grid; others: the team's other grids.
    bool CanKeep(const EnergyGrid& grid, const std::vector<std::shared_ptr<EnergyGrid>>& others);
    // Does to the grid checked last what re-adding its elements does.
    void Keep(EnergyGrid& grid);

private:
    struct Element {
        Coord cell;
        Block* block;
        EnergyBlock* role;
        EnergyLines* lines;  // may be null
        int teamnum;
        Things kind;
        bool pipe;
        std::uint8_t allows;  // bit k: may connect toward the k-th cell of Coord::VonNeumann
        // By neighbour cell: the index of the element before it there that it connects with both
        // ways, or -1.
        std::array<std::int32_t, 4> earlier;
        // The lines re-adding asks on (EnergyLines::LineBit), and the team of the last ask.
        unsigned asked;
        int askedTeam;
    };
    // False when re-adding would not take an element back as it is: dead, without a role, not
    // started, in another grid, or moved off the cell it is entered at.
    bool Read(const EnergyGrid& grid);
    // The index of the element at the cell, or -1.
    int IndexAt(Coord cell) const;
    // Whether one of the other grids takes one of the elements.
    bool TakenByAnother(const EnergyGrid& grid, const std::vector<std::shared_ptr<EnergyGrid>>& others) const;
    // Element::earlier of the element at the index; false when it connects with none before it.
    bool FindEarlierConnections(std::size_t index);

    std::vector<Element> elements_;
    std::vector<Block*> bankEntries_, activePgens_;  // the elements the grid lists as such, in order
    struct Slot {
        Coord cell;
        std::int32_t index = -1;  // -1: empty
    };
    std::vector<Slot> table_;  // the elements' indices by cell, open addressing
    int tableBits_ = 0;        // the table has 2^tableBits_ slots
};
