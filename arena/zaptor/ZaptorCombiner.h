#pragma once
// Turret blocks of one team that stand in an unbroken line with one facing combine into one bigger
// turret, up to the match's MaxZaptorSize blocks: the front block is the muzzle, the blocks behind
// it are barrels, and the line's strength is its length minus one (at most 9). The solids grid
// reports every turret block that enters or leaves, before it asks for a beam recomputation; each
// device combines every turret block, its own and its peers', and nothing of it is sent.
//
// Every block that a placement or removal touches gets its role again, which empties its charge.

#include <unordered_map>
#include <vector>

#include "core/Coord.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "engine/Handle.h"

class Block;
class Zaptor;

class ZaptorCombiner {
public:
    ZaptorCombiner() = delete;

    // The placed turret blocks by cell, for the whole process; an entry whose block is gone counts
    // as no turret.
    static inline std::unordered_map<Coord, engine::Handle<Block>> AllZaptors;

    static void ZaptorPlaced(Block& newzaptor);
    static void ZaptorRemoved(Block& gonezaptorblock);

    static Block* GetZaptorHere(Coord cell);
    // The adjacent block's turret when it has the same team and facing as the new one.
    static Zaptor* GetOtherZaptorComponent(const Block& newzaptor, const Block* adjacent);
    // One level stronger, at most TenZaptorBlocks.
    static DamageType IncrementDamage(DamageType dam);

private:
    static void Decide(Zaptor& newzaptor, Block& block, Zaptor* infront, Zaptor* behind);
    // The new block becomes the muzzle of the line behind it.
    static void IAmInFront(Zaptor& newzaptor, Zaptor& behind);
    // The whole run the block stands in is cut again into lines counted from its back end.
    static void IAmUnFront(Block& block);
    static void IAmAlone(Zaptor& z);
    // Walks from the block along scandir over turret blocks of its team and facing; each is added
    // at the end of contigs, or at its front when addToEnd is false.
    static void GetZaptorsInThisDirection(const Block& startBlok, Direction scandir, bool addToEnd,
                                          std::vector<Block*>& contigs);
    // Rebuilds the lines of blocks listed from the back end forward.
    static void PlaceAgain(const std::vector<Block*>& backToFront);
    static int MaxLineLength();
};
