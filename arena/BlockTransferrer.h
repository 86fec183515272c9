#pragma once
// In a custom match a dead player's blocks pass to the living team mate with the lowest player
// number, so that the team keeps them.

#include <optional>

struct BlockTransferrer {
    BlockTransferrer() = delete;

    // Hands the blocks over when there is an heir; otherwise nothing.
    static void PlayerDied(int playernum);
    static std::optional<int> FindNextEligiblePlayer(int playernum);
    // Only the owner changes; the team stays.
    static void TransferAll(int fromPlayaNum, int toPlayaNum);
};
