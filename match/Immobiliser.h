#pragma once
// Freezes and frees every player of the arena at once: a frozen player turns but never steps.
// The count-in and the tutorial scripts use it.

struct Immobiliser {
    Immobiliser() = delete;

    static void ImmobilisePlayers(bool immobileornot);
};
