/*
 * Keeps one connected group of energy elements by cell and runs its contract cycle. Membership is
 * held twice, in Elements and in each role's EGridImIn, and the joining, merging and leaving
 * methods update both. Joining goes through Enter, which also stretches the box used by Near and
 * raises elementChanges_, the sign for GetNetEProduction to list its earners again. Search orders
 * are kept under a separate hash, ConnectionKey, because refused directions can change while the
 * elements stay the same.
 */
#include "arena/energy/EnergyGrid.h"

#include <algorithm>

#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/Infrastructure.h"
#include "arena/PowerNode.h"
#include "arena/energy/EnergyLines.h"
#include "arena/energy/SearchOrder.h"
#include "core/Constants.h"
#include "core/DirectionTools.h"
#include "core/References.h"

namespace {

// Right or Left when x differs, else Up or Down.
Direction StepDirection(Coord from, Coord to) {
    return DirectionTools::CoordToDir(to - from);
}

// Does nothing for a block without a role or without lines, so callers need not check for either.
void SwitchLine(const Block& owner, Direction dir, bool onoff, int teamnum) {
    if (const EnergyBlock* role = owner.Energon.get())
        if (EnergyLines* lines = role->ConnectionLines.get())
            lines->Connect(dir, onoff, teamnum, owner.WhatAmI);
}

const Block* FuelNodeUnder(const Block& block) {
    return Refs::Ref ? Refs::Ref->_PowerNodes.GetThingHere(block.Position) : nullptr;
}

}  // namespace

// The first element must have a role. No neighbours are entered yet, so ConnectToNeighbours lights
// only a pipe's own stubs here.
EnergyGrid::EnergyGrid(Block& FirstElement) : teamnum(FirstElement.TeamNum) {
    FirstElement.Energon->EGridImIn = this;
    Enter(Elements, FirstElement);
    CheckBankBlock(FirstElement);
    CheckActivePgen(FirstElement);
    ConnectToNeighbours(FirstElement);
}

Block* EnergyGrid::ElementAt(Coord cell) const {
    auto found = Elements.find(cell);
    return found == Elements.end() ? nullptr : found->second.get();
}

bool EnergyGrid::Takes(const Block& block) const {
    return Takes(block, NeighboursOf(block.Position));
}

// The first Connects asks the block and its neighbour; the second also asks the element already at
// the block's cell. A block placed on a pipe therefore cannot join through a side that the pipe
// refuses.
bool EnergyGrid::Takes(const Block& block, const Neighbours& neighbours) const {
    const Block* here = ElementAt(block.Position);  // a pipe the block stands on, if any
    const auto around = block.Position.VonNeumann();
    for (std::size_t k = 0; k < around.size(); ++k)
        if (const Block* neighbour = neighbours[k];
            neighbour && Connects(block, around[k], neighbour) && Connects(*neighbour, block.Position, here))
            return true;
    return false;
}

bool EnergyGrid::Near(Coord cell) const {
    return cell.x >= left_ - 1 && cell.x <= right_ + 1 && cell.y >= bottom_ - 1 && cell.y <= top_ + 1;
}

bool EnergyGrid::ConnectNewItem(Block& block) {
    // Only a quick rejection: with elements from x 2 to 5, a cell at x 6 goes on to Takes and one
    // at x 7 does not. Nothing has been changed when either test returns false.
    if (!Near(block.Position)) return false;
    const Neighbours neighbours = NeighboursOf(block.Position);
    if (!Takes(block, neighbours)) return false;
    block.Energon->EGridImIn = this;
    CheckBankBlock(block);
    CheckActivePgen(block);
    ConnectToNeighbours(block, neighbours);
    return true;
}

void EnergyGrid::ConnectToNeighbours(Block& block) {
    ConnectToNeighbours(block, NeighboursOf(block.Position));
}

EnergyGrid::Neighbours EnergyGrid::NeighboursOf(Coord cell) const {
    Neighbours neighbours{};
    const auto around = cell.VonNeumann();
    for (std::size_t k = 0; k < around.size(); ++k) neighbours[k] = ElementAt(around[k]);
    return neighbours;
}

void EnergyGrid::ConnectToNeighbours(Block& block, const Neighbours& neighbours) {
    const auto around = block.Position.VonNeumann();
    for (std::size_t k = 0; k < around.size(); ++k) {
        const Coord n = around[k];
        const Direction d = StepDirection(block.Position, n);
        // A pipe shows a stub toward every direction it may connect in, whether or not anything is there.
        if (block.AmIPipe() && AmISetToConnectInThisDirection(block, n - block.Position))
            SwitchLine(block, d, true, block.TeamNum);
        const Block* neighbour = neighbours[k];
        if (neighbour && Connects(block, n, neighbour)) {
            SwitchLine(block, d, true, block.TeamNum);
            // Both ends are lit: a block whose right neighbour connects gets its Right line, and
            // the neighbour its Left line.
            SwitchLine(*neighbour, DirectionTools::Reverse(d), true, block.TeamNum);
        }
    }
    Enter(Elements, block);
}

void EnergyGrid::Enter(BlockMap& map, Block& block) {
    if (&map == &Elements) {
        ++elementChanges_;
        const Coord cell = block.Position;
        // right_ below left_ marks the box as still empty. The first cell then sets it outright;
        // stretching from 0 would make a first element at x 7 give a box from 0 to 7.
        const bool first = right_ < left_;
        left_ = first ? cell.x : std::min(left_, cell.x);
        right_ = first ? cell.x : std::max(right_, cell.x);
        bottom_ = first ? cell.y : std::min(bottom_, cell.y);
        top_ = first ? cell.y : std::max(top_, cell.y);
    }
    auto [entry, added] = map.try_emplace(block.Position, &block);
    if (added || entry->second == engine::Handle<Block>(&block)) return;
    // A block on a pipe's cell takes the cell over: the pipe is no longer an element.
    if (Block* displaced = entry->second.get())
        if (EnergyBlock* role = displaced->Energon.get();
            role && role->EGridImIn == this && &map == &Elements)
            role->EGridImIn = nullptr;
    // Reached for a dead entry as well, which is simply overwritten.
    entry->second = &block;
}

// The other grid's maps are left as they are, but its live elements point here afterwards, so
// calling ReleaseElements on it no longer clears their grid pointers. Where both grids have an
// element at one cell, the other grid's element takes the cell.
void EnergyGrid::MergeIntoMe(EnergyGrid& other) {
    for (auto& [cell, handle] : other.Elements)
        if (Block* element = handle.get()) {
            element->Energon->EGridImIn = this;
            Enter(Elements, *element);
        }
    for (auto& [cell, handle] : other.BankBlocks)
        if (Block* bank = handle.get()) Enter(BankBlocks, *bank);
    for (auto& [cell, handle] : other.ActivePgens)
        if (Block* pgen = handle.get()) Enter(ActivePgens, *pgen);
    for (const auto& base : other.ActualBanks)
        if (std::find(ActualBanks.begin(), ActualBanks.end(), base) == ActualBanks.end())
            ActualBanks.push_back(base);
}

void EnergyGrid::Remove(Block& block) {
    if (EnergyBlock* role = block.Energon.get(); role && role->EGridImIn == this) role->EGridImIn = nullptr;
    auto found = Elements.find(block.Position);
    // Only the element itself leaves: a pipe sharing the cell with a block of another grid stays.
    const engine::Handle<Block> leaving(&block);
    if (found == Elements.end() || found->second != leaving) return;
    Elements.erase(found);
    ++elementChanges_;
    // The bank entries and reactors are matched by identity too, so another block listed at the
    // cell is kept.
    for (BlockMap* listed : {&BankBlocks, &ActivePgens})
        if (auto entry = listed->find(block.Position); entry != listed->end() && entry->second == leaving)
            listed->erase(entry);
    DisconnectNeighbours(block);
}

// Works after the block has been erased, since it looks up only the cells around it. The block's
// own lines are left alone, and a PipeSegment neighbour keeps its stub because
// EnergyLines::Connect ignores an off request for that kind.
void EnergyGrid::DisconnectNeighbours(Block& block) {
    for (Coord n : block.Position.VonNeumann())
        if (const Block* neighbour = ElementAt(n))
            SwitchLine(*neighbour, StepDirection(n, block.Position), false, block.TeamNum);
}

void EnergyGrid::CheckBankBlock(Block& subject) {
    if (!IsBankEntry(subject)) return;
    Enter(BankBlocks, subject);
    AddBankOf(subject);
}

void EnergyGrid::AddBankOf(const Block& bankEntry) {
    const engine::Handle<Infrastructure> base = bankEntry.Infra;
    // Several entries can belong to one base. Listing it once lets GetTotalBankedEnergy count a
    // reserve of 300 behind two entries as 300, not 600.
    if (base && std::find(ActualBanks.begin(), ActualBanks.end(), base) == ActualBanks.end())
        ActualBanks.push_back(base);
}

// The fuel node is looked up only at this moment; GetNetEProduction looks it up again on each
// call.
void EnergyGrid::CheckActivePgen(Block& subject) {
    if (IsActivePgen(subject)) Enter(ActivePgens, subject);
}

bool EnergyGrid::IsBankEntry(const Block& block) {
    const EnergyBlock* role = block.Energon.get();
    return role && role->IsBankEntry();
}

bool EnergyGrid::IsActivePgen(const Block& block) {
    const EnergyBlock* role = block.Energon.get();
    return role && role->IsReactor() && FuelNodeUnder(block);
}

void EnergyGrid::ListRolesAgain(const std::vector<Block*>& bankEntries,
                                const std::vector<Block*>& activePgens) {
    ++elementChanges_;
    // Without a live first element the old team number stays.
    if (const Block* first = Elements.empty() ? nullptr : Elements.begin()->second.get())
        teamnum = first->TeamNum;
    ListAs(BankBlocks, bankEntries);
    ListAs(ActivePgens, activePgens);
    ActualBanks.clear();
    for (const Block* bank : bankEntries) AddBankOf(*bank);
}

void EnergyGrid::ListAs(BlockMap& map, const std::vector<Block*>& blocks) {
    // Made again only when it differs, which the lists of a grid that kept its elements seldom do.
    const bool same =
        std::equal(map.begin(), map.end(), blocks.begin(), blocks.end(), [](const auto& entry, Block* block) {
            // The cell is compared as well as the block, so an entry filed under a cell the block
            // no longer has counts as different.
            return entry.first == block->Position && entry.second == engine::Handle<Block>(block);
        });
    if (same) return;
    map.clear();
    for (Block* block : blocks) Enter(map, *block);
}

bool EnergyGrid::AmISetToConnectInThisDirection(const Block& blok, Coord dir) {
    const EnergyBlock* role = blok.Energon.get();
    return !role || role->ShouldIConnectInThisDirection(DirectionTools::CoordToDir(dir));
}

bool EnergyGrid::ShouldIConnectInThisDirection(const Block& blok, Coord neighbour) const {
    return Connects(blok, neighbour, ElementAt(neighbour));
}

// With no element or no role on the other side, only blok's own refusal counts. Code that needs a
// real connection must therefore check the neighbour for null itself, as getneighbours does.
bool EnergyGrid::Connects(const Block& blok, Coord neighbour, const Block* other) {
    if (!AmISetToConnectInThisDirection(blok, neighbour - blok.Position)) return false;
    const EnergyBlock* role = other ? other->Energon.get() : nullptr;
    if (!role) return true;
    return role->ShouldIConnectInThisDirection(StepDirection(neighbour, blok.Position));
}

std::vector<PositionAndCost> EnergyGrid::getneighbours(Coord position, Coord lastpos) const {
    (void)lastpos;
    std::vector<PositionAndCost> neighbours;
    const Block* here = ElementAt(position);
    // A search started outside the grid finds no way on.
    if (!here) return neighbours;
    for (Coord n : position.VonNeumann()) {
        const Block* next = ElementAt(n);
        if (!next || !Connects(*here, n, next)) continue;
        neighbours.emplace_back(n, next->AmIPipe() ? Constants::EnergyBallPathCostInPipe : 1.0f);
    }
    return neighbours;
}

void EnergyGrid::EstablishEnergyContracts() {
    ForgetSearchOrdersIfChanged();
    keyTakenForCycle_ = true;
    // Resets the flag on every way out, including the early return when the bank is full. If it
    // stayed set, SearchOrderFrom would go on using old orders after the elements changed.
    struct CycleEnd {
        bool& taken;
        ~CycleEnd() { taken = false; }
    } cycleEnd{keyTakenForCycle_};
    int energy = 0;
    // A pass of its own: every plan must be emptied before the first consumer can request balls,
    // and all production counted before any is spent, or the result would depend on the order in
    // which elements joined.
    for (auto& [cell, handle] : Elements)
        if (EnergyBlock* role = handle ? handle->Energon.get() : nullptr) {
            role->ClearBalls();
            role->ProduceEnergy(energy);
        }
    const bool connected = Connected();
    for (auto& [cell, handle] : Elements)
        if (EnergyBlock* role = handle ? handle->Energon.get() : nullptr)
            role->ConsumeEnergy(energy, connected, *this);
    const BaseManager* bases = BaseManager::Instance.get();
    const Infrastructure* base = bases ? bases->GetABaseOfThisTeam(teamnum) : nullptr;
    if (!base || base->EnergyReserve >= Constants::MaxEnergyBankAmount) return;  // the leftover stays unsent
    for (auto& [cell, handle] : ActivePgens)
        if (EnergyBlock* role = handle ? handle->Energon.get() : nullptr) role->SendExcessEToBank(*this);
}

int EnergyGrid::GetNetEProduction() const {
    // earnersFor_ starts at the largest value while the change count starts at 0, so the first
    // call makes the list.
    if (earnersFor_ != elementChanges_) {
        earners_.clear();
        for (const auto& [cell, handle] : Elements)
            if (const Block* element = handle.get(); element && !element->AmIPipe())
                earners_.push_back(handle);
        earnersFor_ = elementChanges_;
    }
    int net = 0;
    for (const engine::Handle<Block>& handle : earners_) {
        const Block* element = handle.get();
        if (!element) continue;
        // A reactor without a node adds nothing and is not charged as a consumer either. One node
        // worth 5 and two users of 1 per cycle give a net of 3.
        if (element->WhatAmI == Things::Pgen) {
            if (const Block* node = FuelNodeUnder(*element))
                net += PowerNode::EnergyFromMagnitude(node->HPType);
        } else if (const EnergyBlock* role = element->Energon.get()) {
            net -= role->EnergyUsedPerCycle();
        }
    }
    return net;
}

int EnergyGrid::GetTotalBankedEnergy() const {
    int total = 0;
    for (const auto& base : ActualBanks)
        if (const Infrastructure* infra = base.get()) total += infra->EnergyReserve;
    return total;
}

// Elements that have since moved to another grid keep their new pointer. The map itself is not
// emptied.
void EnergyGrid::ReleaseElements() {
    for (auto& [cell, handle] : Elements)
        if (EnergyBlock* role = handle ? handle->Energon.get() : nullptr; role && role->EGridImIn == this)
            role->EGridImIn = nullptr;
}

// The shared pointer lets a caller keep its order even if the cache is cleared meanwhile. Outside
// a contract cycle each call walks all elements to take the key again.
std::shared_ptr<const SearchOrder> EnergyGrid::SearchOrderFrom(Coord start) const {
    if (!keyTakenForCycle_) ForgetSearchOrdersIfChanged();
    std::shared_ptr<const SearchOrder>& order = searchOrders_[start];
    if (!order) order = SearchOrder::Find(*this, start);
    return order;
}

void EnergyGrid::ForgetSearchOrdersIfChanged() const {
    const std::uint64_t key = ConnectionKey();
    if (key == searchOrdersKey_) return;
    searchOrders_.clear();
    searchOrdersKey_ = key;
}

std::uint64_t EnergyGrid::ConnectionKey() const {
    std::uint64_t key = 14695981039346656037ull;  // FNV-1a over every element's cell, identity and refusals
    const auto mix = [&key](std::uint64_t value) {
        key ^= value;
        key *= 1099511628211ull;
    };
    for (const auto& [cell, handle] : Elements) {
        mix(HashCoord(cell));
        // The generation tells a new block from an earlier one that had the same index.
        mix((std::uint64_t{handle.id().generation} << 32) | handle.id().index);
        const Block* element = handle.get();
        const EnergyBlock* role = element ? element->Energon.get() : nullptr;
        // Bit 0 says the element is alive and the bits above it hold its refused directions: a
        // live element refusing the direction of value 2 gives 1 + 8 = 9, a dead one 0. A death
        // thus changes the key although the entry remains.
        std::uint64_t refused = element ? 1 : 0;
        if (role)
            for (Direction dir : role->DontConnectInTheseDirections)
                refused |= 2ull << (static_cast<int>(dir) & 7);
        mix(refused);
    }
    return key;
}
