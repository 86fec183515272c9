#pragma once
// A weighted random pick from the simulation's random stream.

#include <vector>

#include "core/SmallRecords.h"

struct Chooser {
    Chooser() = delete;

    // Turns each choice's Chances into the running sum (so a list serves one pick only), draws r
    // in 0..sum-1 and returns the EnumValue of the first choice whose sum exceeds r; 0 when the
    // chances add up to nothing.
    static int Choose(std::vector<Choice>& choices);
};
