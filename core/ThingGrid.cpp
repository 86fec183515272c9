/*
 * Keeps what stands in each cell and answers queries about it by owner, team and kind. A
 * coordinate is hashed into slots_, which holds indices into the pool cells_; each pool entry
 * carries the cell's list and its links in fill order. Queries go through Find and ThingsAt to
 * First or Last, which test the listed elements. BuildHere and RemoveHere are where lists change,
 * and they also renew the stamp and tell the element. Peers' reports look up their target with the
 * same queries before acting on it.
 */
#include "core/ThingGrid.h"

#include <algorithm>

#include "core/Constants.h"
#include "core/net/MatchMessages.h"
#include "core/services/OnlineServices.h"
#include "engine/World.h"

namespace {
bool IsUniversalPipe(const GridThing& t) {
    return t.IsPipe() && t.PlayerNum == ThingGrid::UniversalOwner;
}
}  // namespace

// --- storage ---

std::size_t ThingGrid::Home(Coord c) const {
    // Going through 32-bit unsigned keeps a negative y from spilling sign bits into the x half:
    // (0, -1) packs to 0x00000000FFFFFFFF.
    const std::uint64_t packed = (std::uint64_t(std::uint32_t(c.x)) << 32) | std::uint32_t(c.y);
    // The mask replaces a modulo and works only because the table size is a power of two. The
    // table must not be empty here; Find and AddCell see to that.
    return std::size_t((packed * 0x9E3779B97F4A7C15ull) >> 32) & (slots_.size() - 1);
}

std::int32_t ThingGrid::Find(Coord here) const {
    if (slots_.empty()) return -1;
    // The probe ends at the first empty slot. One always exists, because AddCell keeps at least
    // half of the slots free.
    for (std::size_t s = Home(here);; s = (s + 1) & (slots_.size() - 1)) {
        const std::int32_t cell = slots_[s];
        if (cell < 0) return -1;
        if (cells_[cell].key == here) return cell;
    }
}

// The pointer leads into the cell pool, so it may dangle once a cell is added, and the list it
// names may be emptied or reused once one is dropped. Look it up again after any change.
const std::vector<engine::Handle<GridThing>>* ThingGrid::ThingsAt(Coord here) const {
    const std::int32_t cell = Find(here);
    return cell < 0 ? nullptr : &cells_[cell].things;
}

void ThingGrid::Grow() {
    std::vector<std::int32_t> old = std::move(slots_);
    // Starting at 64 and doubling keeps the size a power of two, as Home requires. Only the slot
    // indices are placed anew; the pool entries and their links stay where they are.
    slots_.assign(old.empty() ? 64 : old.size() * 2, -1);
    for (std::int32_t cell : old) {
        if (cell < 0) continue;
        std::size_t s = Home(cells_[cell].key);
        while (slots_[s] >= 0) s = (s + 1) & (slots_.size() - 1);
        slots_[s] = cell;
    }
}

std::int32_t ThingGrid::AddCell(Coord here) {
    // Growth comes before the insertion and holds the load at one half: 64 slots take 32 cells,
    // and the 33rd gives 66 > 64 and doubles the table to 128.
    if ((cellCount_ + 1) * 2 > slots_.size()) Grow();
    std::int32_t cell;
    if (freeCells_ >= 0) {
        // A reused entry already has an empty list, since DropCell cleared it; key and links are
        // set below.
        cell = freeCells_;
        freeCells_ = cells_[cell].next;
    } else {
        cell = std::int32_t(cells_.size());
        cells_.emplace_back();
    }
    Cell& c = cells_[cell];
    c.key = here;
    c.prev = lastCell_;
    c.next = -1;
    (lastCell_ >= 0 ? cells_[lastCell_].next : firstCell_) = cell;
    lastCell_ = cell;
    std::size_t s = Home(here);
    while (slots_[s] >= 0) s = (s + 1) & (slots_.size() - 1);
    slots_[s] = cell;
    ++cellCount_;
    return cell;
}

void ThingGrid::DropCell(std::int32_t cell) {
    // Backward-shift deletion keeps every probe chain unbroken without tombstones.
    const std::size_t mask = slots_.size() - 1;
    std::size_t hole = Home(cells_[cell].key);
    while (slots_[hole] != cell) hole = (hole + 1) & mask;
    // Suppose the hole is 5 and s is 7. An entry whose home is 6 stays, as a probe starting at 6
    // would never look at 5. One whose home is 4 moves to 5, or its probe would stop at the hole.
    // The second form of the test covers a run that wraps past the end of the table.
    for (std::size_t s = (hole + 1) & mask; slots_[s] >= 0; s = (s + 1) & mask) {
        const std::size_t home = Home(cells_[slots_[s]].key);
        // Move the entry back when its home does not lie cyclically in (hole, s].
        const bool homeBetween = hole < s ? (hole < home && home <= s) : (hole < home || home <= s);
        if (!homeBetween) {
            slots_[hole] = slots_[s];
            hole = s;
        }
    }
    slots_[hole] = -1;

    Cell& c = cells_[cell];
    (c.prev >= 0 ? cells_[c.prev].next : firstCell_) = c.next;
    (c.next >= 0 ? cells_[c.next].prev : lastCell_) = c.prev;
    c.things.clear();  // keeps its capacity for the next cell
    c.next = freeCells_;
    freeCells_ = cell;
    --cellCount_;
}

// Walks the list from the oldest element and passes over handles whose object is gone, so
// predicates get live objects only.
template <class Pred>
GridThing* ThingGrid::First(Coord here, Pred pred) const {
    if (const auto* things = ThingsAt(here))
        for (const auto& handle : *things)
            if (GridThing* t = handle.get(); t && pred(*t)) return t;
    return nullptr;
}

template <class Pred>
GridThing* ThingGrid::Last(Coord here, Pred pred) const {
    if (const auto* things = ThingsAt(here))
        for (auto it = things->rbegin(); it != things->rend(); ++it)
            if (GridThing* t = it->get(); t && pred(*t)) return t;
    return nullptr;
}

std::vector<GridThing*> ThingGrid::AllThings() const {
    std::vector<GridThing*> all;
    for (std::int32_t cell = firstCell_; cell >= 0; cell = cells_[cell].next)
        for (const auto& handle : cells_[cell].things)
            if (GridThing* t = handle.get()) all.push_back(t);
    return all;
}

// --- queries ---

bool ThingGrid::IsSomethingHere(Coord here) const {
    // Stricter than ContainsKeyandNotNull: a cell whose listed objects have all been freed still
    // has a list but counts as empty here.
    return Any(here, [](const GridThing&) { return true; });
}

bool ThingGrid::IsAnyBlockHere(Coord here) const {
    return Any(here, [](const GridThing& t) { return !t.IsPlayer(); });
}

bool ThingGrid::IsAnyPlayerHere(Coord here) const {
    return Any(here, [](const GridThing& t) { return t.IsPlayer(); });
}

bool ThingGrid::IsOneOfMyBlocksHere(Coord here, int playernum) const {
    return Any(here, [=](const GridThing& t) { return !t.IsPlayer() && t.PlayerNum == playernum; });
}

bool ThingGrid::IsOneOfMyTeamsBlocksHere(Coord here, int teamnum) const {
    return Any(here, [=](const GridThing& t) { return !t.IsPlayer() && t.TeamNum == teamnum; });
}

bool ThingGrid::IsEnemyBlockHere(Coord here, int playernum) const {
    return FirstEnemyBlock(here, playernum);
}

bool ThingGrid::IsEnemyPlayerHere(Coord here, int playernum) const {
    return Any(here, [=](const GridThing& t) { return t.IsPlayer() && t.PlayerNum != playernum; });
}

std::optional<int> ThingGrid::GetOtherPlayerHere(Coord here, int myplayernum) const {
    const GridThing* other =
        First(here, [=](const GridThing& t) { return t.IsPlayer() && t.PlayerNum != myplayernum; });
    return other ? std::optional<int>(other->PlayerNum) : std::nullopt;
}

bool ThingGrid::IsSomethingHereOtherThanEnemy(Coord here, int playernum) const {
    return IsSomethingHere(here) && !IsEnemyPlayerHere(here, playernum);
}

GridThing* ThingGrid::FirstThing(Coord here) const {
    return First(here, [](const GridThing&) { return true; });
}

GridThing* ThingGrid::FirstOwnedBy(Coord here, int playernum) const {
    return First(here, [=](const GridThing& t) { return t.PlayerNum == playernum; });
}

GridThing* ThingGrid::FirstOfTeam(Coord here, int teamnum) const {
    return First(here, [=](const GridThing& t) { return t.TeamNum == teamnum; });
}

GridThing* ThingGrid::LastNeutral(Coord here) const {
    // Both special owners pass, as 1000 and 1001 are at or above NeutralOwner.
    return Last(here, [](const GridThing& t) { return t.PlayerNum >= NeutralOwner; });
}

GridThing* ThingGrid::MyBlock(Coord here, int playernum) const {
    return IsOneOfMyBlocksHere(here, playernum) ? FirstOwnedBy(here, playernum) : nullptr;
}

GridThing* ThingGrid::MyZaptor(Coord here, int playernum) const {
    GridThing* t = FirstOwnedBy(here, playernum);
    return t && t->WhatAmI == Things::Zaptor ? t : nullptr;
}

GridThing* ThingGrid::MyTeamsBlock(Coord here, int playernum) const {
    const PlayerBase* player = PlayerOf(playernum);
    if (!player) return nullptr;
    const int team = player->PlayerTeamNum();
    return IsOneOfMyTeamsBlocksHere(here, team) ? FirstOfTeam(here, team) : nullptr;
}

GridThing* ThingGrid::FirstEnemyBlock(Coord here, int playernum) const {
    return First(here, [=](const GridThing& t) { return !t.IsPlayer() && t.PlayerNum != playernum; });
}

GridThing* ThingGrid::RemoteBlock(Coord here, int sender) const {
    GridThing* t = Last(here, [=](const GridThing& t) { return !t.IsPlayer() && t.PlayerNum == sender; });
    return t && IsRemote(*t) ? t : nullptr;
}

GridThing* ThingGrid::RemoteZaptor(Coord here, int sender) const {
    GridThing* t = RemoteBlock(here, sender);
    return t && t->WhatAmI == Things::Zaptor && t->HasEnergyRole() ? t : nullptr;
}

const PlayerBase* ThingGrid::PlayerOf(int playernum) const {
    if (!players_) return nullptr;
    auto found = players_->find(playernum);
    return found == players_->end() ? nullptr : found->second.get();
}

// An owner who is not in the player table counts as not remote, so BuildHere holds such a block to
// the rule for occupied cells.
bool ThingGrid::IsRemote(const GridThing& blok) const {
    const PlayerBase* owner = PlayerOf(blok.PlayerNum);
    return owner && owner->IsRemote();
}

int ThingGrid::TeamNumFromPlayerNum(int playernum) const {
    const PlayerBase* player = PlayerOf(playernum);
    return player ? player->PlayerTeamNum() : 0;
}

// --- changes ---

void ThingGrid::BuildHere(Coord here, GridThing& block, bool changezaptor) {
    if (IsUniversalPipe(block)) return;
    // Remote blocks pass even on an occupied cell, which is how two blocks can come to share one
    // and be counted by CheckForStacking.
    if (!IsRemote(block) && IsSomethingHere(here) && !block.IsPipe()) return;
    // The cell may exist although nothing was found in it, when it lists only freed objects; the
    // block then joins that list.
    std::int32_t cell = Find(here);
    const engine::Handle<GridThing> handle(&block);
    if (cell >= 0) {
        for (const auto& listed : cells_[cell].things)
            if (listed == handle) return;
    } else {
        cell = AddCell(here);
    }
    cells_[cell].things.push_back(handle);
    // The counter is shared by all grids, which keeps stamps unique among them. It moves on before
    // the calls below, so code they run sees the block listed under a new stamp.
    stamp_ = ++lastStamp_;
    if (block.WhatAmI == Things::Zaptor) block.ZaptorEnteredGrid();
    if (changezaptor) block.GridLayoutChanged();
}

void ThingGrid::RemoveHere(Coord here, GridThing& me, bool changezaptor) {
    const std::int32_t cell = Find(here);
    if (cell < 0) return;
    auto& things = cells_[cell].things;
    const engine::Handle<GridThing> handle(&me);
    auto listed = std::find(things.begin(), things.end(), handle);
    if (listed == things.end()) return;
    // Erasing in place keeps the order of the rest, on which the first and last queries depend.
    things.erase(listed);
    // An empty list gives up its cell, so a cell filled again later goes to the end of the fill
    // order.
    if (things.empty()) DropCell(cell);
    stamp_ = ++lastStamp_;
    if (me.WhatAmI == Things::Zaptor) me.ZaptorLeftGrid();
    if (changezaptor) me.GridLayoutChanged();
}

void ThingGrid::MoveFromHereToThere(Coord here, Coord there, GridThing& me) {
    // The false leaves the layout refresh to BuildHere. Removal has to come first: if both cells
    // were the same, building first would be refused as a duplicate and the removal would then
    // unlist the element.
    RemoveHere(here, me, false);
    BuildHere(there, me, true);
}

namespace {

// A block destroyed earlier in the frame stays listed until the frame ends; it counts no more.
bool StillHere(const GridThing* t) {
    return t && !t->gameObject()->IsDestroying();
}

}  // namespace

void ThingGrid::CheckForStacking(Coord here) {
    if (!Constants::BlockStacksExsplode || !IsSomethingHere(here) || Online().AmISpectator()) return;
    int stacked = 0;
    if (const auto* things = ThingsAt(here))
        for (const auto& handle : *things)
            if (const GridThing* t = handle.get(); StillHere(t) && !t->IsPlayer() && !t->IsPipe()) ++stacked;
    // A wall with a pipe and a player body in its cell counts as 1 and stays; two walls count as 2
    // and explode.
    if (stacked < 2) return;
    Online().Send(StackSplodeMessage{here});
    StackSplode(here);
}

void ThingGrid::StackSplode(Coord here) {
    const auto* listed = ThingsAt(here);
    if (!listed) return;
    // Explosions take blocks out of the grid (and may touch other cells), so walk a copy and
    // skip what has left the cell meanwhile.
    const std::vector<engine::Handle<GridThing>> snapshot = *listed;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        GridThing* t = it->get();
        if (!StillHere(t) || t->IsPlayer()) continue;
        // Looked up afresh on each pass, because an explosion may have dropped this cell or moved
        // the pool.
        const auto* now = ThingsAt(here);
        if (!now || std::find(now->begin(), now->end(), *it) == now->end()) continue;
        t->ActualSplode();
    }
}

void ThingGrid::RemoteSplodeHere(Coord here, int sender) {
    GridThing* target = RemoteBlock(here, sender);
    // Without a remote block of the sender here, the report is taken to mean the last neutral or
    // universal element.
    if (!target) target = LastNeutral(here);
    if (target && !target->CannotDestroy) target->ActualSplode();
}

void ThingGrid::RemoteZaptorOnHere(Coord here, int sender) {
    if (GridThing* zaptor = RemoteZaptor(here, sender)) zaptor->RemoteBallArrived();
}

void ThingGrid::RemoteZaptorOffHere(Coord here, int sender) {
    if (GridThing* zaptor = RemoteZaptor(here, sender)) zaptor->StopZapting();
}

void ThingGrid::RemotePickUp(Coord here, int sender) {
    const auto* listed = ThingsAt(here);
    if (!listed) return;
    const int team = TeamNumFromPlayerNum(sender);
    // The copy keeps the walk valid whatever the destruction does to the cell's list.
    const std::vector<engine::Handle<GridThing>> snapshot = *listed;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        GridThing* t = it->get();
        // Matches by team and not by owner, so a sender's report also takes team mates' blocks.
        // They are destroyed without ActualSplode being called here.
        if (StillHere(t) && t->TeamNum == team && !t->IsPlayer()) engine::Destroy(t->gameObject());
    }
}
