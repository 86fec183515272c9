#pragma once
// A block that the map places with a fixed facing (list RotBlocks of a map).

#include "core/Direction.h"
#include "maps/MapBlock.h"

class MapBlockFacing : public MapBlock {
public:
    Direction NF = Direction::Up;

    MapBlockFacing() = default;
    explicit MapBlockFacing(const engine::Vector3& position) : MapBlock(position) {}
    MapBlockFacing(Coord position, Things whatami) : MapBlock(position, whatami) {}

    std::optional<int> GetFacing() const override { return static_cast<int>(NF); }
    // As a plain block, then the fixed facing swaps Left and Right.
    void MirrorX(int mirrorpos) override;
};
