#pragma once
// The per-cell store of what stands where in the arena: each cell lists its blocks (player bodies
// included) in the order they were added. The registry holds three: solids, fuel nodes, pipes.
//
// Storage: an open-addressing hash table (linear probing, no tombstones) from cell to a slot of a
// cell pool, with the occupied cells linked in the order they were first filled. Lookups never
// allocate and cost one hash and a short probe whether the cell is near or far, so cells sent by
// a peer far outside the map cannot make the store grow; a flat array would need bounds.
//
// The grid holds weak handles: an element whose object has been freed reads as absent. Queries
// are templates over the element type so that arena code gets its own Block back
// (grid.GetThingHere(c) is a Block*); core and tests name the type they stored.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Coord.h"
#include "core/GridThing.h"
#include "core/PlayerBase.h"
#include "engine/Handle.h"

class Block;

class ThingGrid {
public:
    static constexpr int NeutralOwner = 1000;  // owners at or above it are no player
    static constexpr int UniversalOwner = 1001;

    // players: the registry's table, asked whether an owner is remote and for its team.
    explicit ThingGrid(const PlayerTable* players = nullptr) : players_(players) {}

    bool IsSomethingHere(Coord here) const;
    bool ContainsKeyandNotNull(Coord here) const { return Find(here) >= 0; }
    bool IsAnyBlockHere(Coord here) const;
    bool IsAnyPlayerHere(Coord here) const;
    bool IsOneOfMyBlocksHere(Coord here, int playernum) const;
    bool IsOneOfMyTeamsBlocksHere(Coord here, int teamnum) const;
    // Another owner's block, neutral, universal and team mates' blocks included.
    bool IsEnemyBlockHere(Coord here, int playernum) const;
    bool IsEnemyPlayerHere(Coord here, int playernum) const;
    // The first player character in the cell other than myplayernum.
    std::optional<int> GetOtherPlayerHere(Coord here, int myplayernum) const;
    // Something is here and no other player stands in it.
    bool IsSomethingHereOtherThanEnemy(Coord here, int playernum) const;

    template <class B = Block>
    B* GetThingHere(Coord here) const {
        return As<B>(FirstThing(here));
    }
    template <class B = Block>
    B* GetThingHere(Coord here, int playernum) const {
        return As<B>(FirstOwnedBy(here, playernum));
    }
    template <class B = Block>
    B* GetTeamThingHere(Coord here, int teamnum) const {
        return As<B>(FirstOfTeam(here, teamnum));
    }
    // The last element owned by the neutral or universal owner.
    template <class B = Block>
    B* GetNeutralBlockHere(Coord here) const {
        return As<B>(LastNeutral(here));
    }
    template <class B = Block>
    B* GetMyBlockHere(Coord here, int playernum) const {
        return As<B>(MyBlock(here, playernum));
    }
    // The energy role of GetMyBlockHere, or none.
    template <class B = Block>
    auto GetEnergyBlocksHere(Coord here, int playernum) const {
        B* block = GetMyBlockHere<B>(here, playernum);
        return block ? block->Energon : decltype(block->Energon){};
    }
    template <class B = Block>
    B* GetMyZaptorHere(Coord here, int playernum) const {
        return As<B>(MyZaptor(here, playernum));
    }
    // A block of the player's team; null when the player is not in the registry.
    template <class B = Block>
    B* GetMyTeamsBlockHere(Coord here, int playernum) const {
        return As<B>(MyTeamsBlock(here, playernum));
    }
    template <class B = Block>
    B* GetEnemyBlockHere(Coord here, int playernum) const {
        return As<B>(FirstEnemyBlock(here, playernum));
    }
    // The last block of the sender in the cell, when it is remote.
    template <class B = Block>
    B* GetRemoteBlockHere(Coord here, int sender) const {
        return As<B>(RemoteBlock(here, sender));
    }
    template <class B = Block>
    B* GetRemoteZaptorHere(Coord here, int sender) const {
        return As<B>(RemoteZaptor(here, sender));
    }
    // Every element: cells in the order they were filled, each cell's elements in list order.
    template <class B = Block>
    std::vector<B*> GetAll() const {
        std::vector<B*> all;
        for (GridThing* thing : AllThings()) all.push_back(As<B>(thing));
        return all;
    }

    bool IsRemote(const GridThing& blok) const;
    // The team of that player's record; 0 when the registry has no such player.
    int TeamNumFromPlayerNum(int playernum) const;

    // Lists the block in the cell. Silently refused: universal pipes; a block that is not remote
    // and not a pipe on an occupied cell; a block already listed there.
    void BuildHere(Coord here, GridThing& block, bool changezaptor);
    void RemoveHere(Coord here, GridThing& me, bool changezaptor);
    // Moves a player character, refreshing the turret lines once.
    void MoveFromHereToThere(Coord here, Coord there, GridThing& me);

    // Two or more blocks (neither player bodies nor pipes) in one cell explode together; the
    // peers are told first. A spectator's device neither counts nor tells.
    void CheckForStacking(Coord here);
    // Every block in the cell but the player characters explodes, last first.
    void StackSplode(Coord here);
    // A peer's or a replay's reports on the blocks of a cell.
    void RemoteSplodeHere(Coord here, int sender);
    void RemoteZaptorOnHere(Coord here, int sender);
    void RemoteZaptorOffHere(Coord here, int sender);
    void RemotePickUp(Coord here, int sender);

    // Number of cells that hold a list.
    std::size_t CellCount() const { return cellCount_; }
    // Changes whenever a block is listed or removed, and no two grids share one: what a cell held
    // (its first element still alive) holds while the stamp stays the same.
    std::uint64_t stamp() const { return stamp_; }

private:
    struct Cell {
        Coord key;
        std::vector<engine::Handle<GridThing>> things;
        std::int32_t prev = -1, next = -1;  // fill order of the occupied cells; next is the free list link
    };

    template <class B>
    static B* As(GridThing* thing) {
        return static_cast<B*>(thing);
    }

    // Slot of the cell in the pool, or -1.
    std::int32_t Find(Coord here) const;
    const std::vector<engine::Handle<GridThing>>* ThingsAt(Coord here) const;
    std::int32_t AddCell(Coord here);
    void DropCell(std::int32_t cell);
    void Grow();
    std::size_t Home(Coord c) const;

    template <class Pred>
    GridThing* First(Coord here, Pred pred) const;
    template <class Pred>
    GridThing* Last(Coord here, Pred pred) const;
    template <class Pred>
    bool Any(Coord here, Pred pred) const {
        return First(here, pred) != nullptr;
    }
    std::vector<GridThing*> AllThings() const;

    GridThing* FirstThing(Coord here) const;
    GridThing* FirstOwnedBy(Coord here, int playernum) const;
    GridThing* FirstOfTeam(Coord here, int teamnum) const;
    GridThing* LastNeutral(Coord here) const;
    GridThing* MyBlock(Coord here, int playernum) const;
    GridThing* MyZaptor(Coord here, int playernum) const;
    GridThing* MyTeamsBlock(Coord here, int playernum) const;
    GridThing* FirstEnemyBlock(Coord here, int playernum) const;
    GridThing* RemoteBlock(Coord here, int sender) const;
    GridThing* RemoteZaptor(Coord here, int sender) const;
    const PlayerBase* PlayerOf(int playernum) const;

    inline static std::uint64_t lastStamp_ = 0;
    const PlayerTable* players_;
    std::uint64_t stamp_ = ++lastStamp_;
    std::vector<std::int32_t> slots_;  // power-of-two size; -1 empty
    std::vector<Cell> cells_;
    std::int32_t freeCells_ = -1;
    std::int32_t firstCell_ = -1, lastCell_ = -1;
    std::size_t cellCount_ = 0;
};
