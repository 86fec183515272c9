#include "arena/energy/GridRebuild.h"

#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/energy/EnergyLines.h"
#include "core/DirectionTools.h"

namespace {

constexpr auto Steps = Coord{}.VonNeumann();

// The neighbour cell opposite the k-th one.
constexpr std::size_t Opposite(std::size_t k) {
    return k ^ 1u;
}
static_assert(Steps[0] + Steps[Opposite(0)] == Coord{} && Steps[2] + Steps[Opposite(2)] == Coord{});

bool Allows(std::uint8_t allows, std::size_t k) {
    return (allows >> k) & 1u;
}

// The cell's home slot in a table of 2^bits slots: the top bits of a multiplicative hash that
// spreads x and then y (HashCoord's low bits depend on y alone, so a row would share one slot).
std::size_t HomeSlot(Coord cell, int bits) {
    constexpr std::uint64_t golden = 0x9E3779B97F4A7C15ull;
    const std::uint64_t h =
        (std::uint64_t{static_cast<std::uint32_t>(cell.x)} * golden) ^ static_cast<std::uint32_t>(cell.y);
    return static_cast<std::size_t>((h * golden) >> (64 - bits));
}

}  // namespace

bool GridRebuild::CanKeep(const EnergyGrid& grid, const std::vector<std::shared_ptr<EnergyGrid>>& others) {
    // A grid whose cycle is running is left to finish it while new grids take its elements.
    if (grid.InCycle() || !Read(grid) || elements_.empty()) return false;
    // The first founds the grid again; each later one must join an element before it.
    for (std::size_t i = 0; i < elements_.size(); ++i)
        if (!FindEarlierConnections(i) && i > 0) return false;
    return !TakenByAnother(grid, others);
}

bool GridRebuild::TakenByAnother(const EnergyGrid& grid,
                                 const std::vector<std::shared_ptr<EnergyGrid>>& others) const {
    // A grid takes a block only through one of its elements beside it, so only the elements beside
    // another grid's elements are asked.
    for (const auto& other : others) {
        if (other.get() == &grid) continue;
        for (const auto& [cell, handle] : other->Elements)
            for (Coord step : Steps)
                if (const int beside = IndexAt(cell + step);
                    beside >= 0 && other->Takes(*elements_[static_cast<std::size_t>(beside)].block))
                    return true;
    }
    return false;
}

void GridRebuild::Keep(EnergyGrid& grid) {
    const auto ask = [](Element& element, Direction dir, int teamnum) {
        element.asked |= EnergyLines::LineBit(dir);
        element.askedTeam = teamnum;
    };
    for (Element& element : elements_) element.asked = 0;
    // As each joins again: a pipe's stubs, and the lines between it and each element before it
    // that it connects with, asked as EnergyGrid::ConnectToNeighbours asks for them.
    for (Element& element : elements_)
        for (std::size_t k = 0; k < Steps.size(); ++k) {
            const Direction dir = DirectionTools::CoordToDir(Steps[k]);
            if (element.pipe && Allows(element.allows, k)) ask(element, dir, element.teamnum);
            if (const std::int32_t earlier = element.earlier[k]; earlier >= 0) {
                ask(element, dir, element.teamnum);
                ask(elements_[static_cast<std::size_t>(earlier)], DirectionTools::Reverse(dir),
                    element.teamnum);
            }
        }
    for (const Element& element : elements_) {
        element.role->EGridImIn = &grid;
        element.role->Startup(*element.block);
    }
    // Re-adding holds the lines while the elements join and shows them once all have joined.
    for (const Element& element : elements_)
        if (element.lines) element.lines->ShowAsked(element.asked, element.askedTeam, element.kind);
    grid.ListRolesAgain(bankEntries_, activePgens_);
}

bool GridRebuild::Read(const EnergyGrid& grid) {
    elements_.clear();
    bankEntries_.clear();
    activePgens_.clear();
    for (const auto& [cell, handle] : grid.Elements) {
        Block* block = handle.get();
        EnergyBlock* role = block ? block->Energon.get() : nullptr;
        if (!role || !role->StartedUp || block->Position != cell ||
            (role->EGridImIn && role->EGridImIn != &grid))
            return false;
        std::uint8_t allows = 0;
        for (std::size_t k = 0; k < Steps.size(); ++k)
            if (role->ShouldIConnectInThisDirection(DirectionTools::CoordToDir(Steps[k]))) allows |= 1u << k;
        elements_.push_back({cell,
                             block,
                             role,
                             role->ConnectionLines.get(),
                             block->TeamNum,
                             block->WhatAmI,
                             block->AmIPipe(),
                             allows,
                             {},
                             0,
                             0});
        if (EnergyGrid::IsBankEntry(*block)) bankEntries_.push_back(block);
        if (EnergyGrid::IsActivePgen(*block)) activePgens_.push_back(block);
    }
    tableBits_ = 3;
    while ((std::size_t{1} << tableBits_) < 2 * elements_.size()) ++tableBits_;
    const std::size_t mask = (std::size_t{1} << tableBits_) - 1;
    table_.assign(mask + 1, Slot{});
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        std::size_t slot = HomeSlot(elements_[i].cell, tableBits_);
        while (table_[slot].index >= 0) slot = (slot + 1) & mask;
        table_[slot] = {elements_[i].cell, static_cast<std::int32_t>(i)};
    }
    return true;
}

int GridRebuild::IndexAt(Coord cell) const {
    const std::size_t mask = table_.size() - 1;
    for (std::size_t slot = HomeSlot(cell, tableBits_); table_[slot].index >= 0; slot = (slot + 1) & mask)
        if (table_[slot].cell == cell) return table_[slot].index;
    return -1;
}

bool GridRebuild::FindEarlierConnections(std::size_t index) {
    Element& element = elements_[index];
    bool any = false;
    for (std::size_t k = 0; k < Steps.size(); ++k) {
        const int found = IndexAt(element.cell + Steps[k]);
        const bool connects = found >= 0 && static_cast<std::size_t>(found) < index &&
                              Allows(element.allows, k) &&
                              Allows(elements_[static_cast<std::size_t>(found)].allows, Opposite(k));
        element.earlier[k] = connects ? found : -1;
        any = any || connects;
    }
    return any;
}
