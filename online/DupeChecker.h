#pragma once
// Keeps one block identity in one place when both peers of an online match handle the same block
// at nearly the same moment: of two holders the lower player number keeps it, and copies left
// lying on the grid are destroyed. Only in online matches against a person.

#include "core/UniqueBlockID.h"

struct DupeChecker {
    DupeChecker() = delete;

    static bool ShouldIProceed(const UniqueBlockID* id);
    static void BlockPickedUpByRemote(const UniqueBlockID& id, int playernum);
    static void DestroyDupesOnGrid(const UniqueBlockID& id);
};
