#pragma once
// A block that the map places, without a fixed facing (list MapBlocks of a map).

#include <optional>

#include "core/Things.h"
#include "maps/MapGridItem.h"

class MapBlock : public MapGridItem {
public:
    Things T = Things::Wall;
    int Tm = 0;            // team; 0 (no team in the data) is made neutral at load
    std::optional<int> F;  // facing as a Direction value; only legacy binary files carry it

    MapBlock() = default;
    explicit MapBlock(const engine::Vector3& position) : MapGridItem(position) {}
    MapBlock(Coord position, Things whatami) : MapGridItem(position), T(whatami) {}

    virtual std::optional<int> GetFacing() const { return F; }
    // Mirrors the cell, and swaps Left and Right of a facing when there is one.
    void MirrorX(int mirrorpos) override;
    // Same kind and team; cells and facings are not compared.
    bool HasSameAttributes(const MapBlock& other) const { return T == other.T && Tm == other.Tm; }
    // A plain block of the same kind at the same cell (team 0, no facing), mirrored as asked.
    MapBlock ReturnCopy(bool Xmirror, bool Ymirror, int mirrorpos) const;
};
