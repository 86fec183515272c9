#pragma once
// Reading a receptacle display in tests: its holes in filling order across the groups.

#include <gtest/gtest.h>

#include <vector>

#include "arena/receptacles/Receptacles.h"

namespace receptacletest {

// The holes in use, in the order balls fill them.
inline std::vector<HoleFade*> HolesInUse(const Receptacles& display) {
    std::vector<HoleFade*> holes;
    for (const engine::Handle<ReceptacleGroup>& group : display.HoleGroups)
        for (int k = 0; k < group->ActiveHoles; ++k) holes.push_back(group->Holes[k].get());
    return holes;
}

inline engine::Color RingColour(const HoleFade& hole) {
    return hole.Spren->color;
}

}  // namespace receptacletest
