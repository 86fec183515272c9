#pragma once
// Bases are reached through the base manager, so ordering the banks by closeness has nothing to do.

struct BankFinder {
    BankFinder() = delete;

    static void FindBanksInOrderOfCloseness() {}
};
