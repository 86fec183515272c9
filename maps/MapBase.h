#pragma once
// A team base of the map (list SpawnPoints of a map).

#include <optional>

#include "core/Coord.h"
#include "core/Direction.h"

struct MapBase {
    static constexpr int DefaultStartingEnergy = 15;

    int T = 0;  // team; 1000 neutral, 1001 universal
    int O = 0;  // the key under which the arena's base manager keeps the base
    LeftRight LR = LeftRight::Left;
    Coord Wall{0, 0};
    Direction Face = Direction::Up;
    std::optional<int> E;  // starting energy of legacy binary files; never in JSON
    int NE = DefaultStartingEnergy;
    bool AJ = true;  // NE is valid; false only in legacy binary files, whose NE is then corrected

    MapBase() = default;
    MapBase(Coord wallpos, int team, Direction facing, LeftRight lr, int id)
        : T(team), O(id), LR(lr), Wall(wallpos), Face(facing) {}

    MapBase Copy() const { return *this; }
    int GetStartingEnergy() const { return NE; }
};
