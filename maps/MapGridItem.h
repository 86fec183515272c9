#pragma once
// Base of the map records that stand on one cell (fuel nodes and pre-placed blocks).

#include "core/Coord.h"
#include "engine/Mathf.h"

class MapGridItem {
public:
    int X = 0;
    int Y = 0;

    MapGridItem() = default;
    // The cell of a world position, x and y rounded halves to even.
    explicit MapGridItem(const engine::Vector3& pos);
    explicit MapGridItem(Coord cell) : X(cell.x), Y(cell.y) {}
    virtual ~MapGridItem() = default;
    MapGridItem(const MapGridItem&) = default;
    MapGridItem& operator=(const MapGridItem&) = default;

    Coord GetPosition() const { return Coord(X, Y); }
    // The cell as a world point at depth zpos, first mirrored in x about XmirrorPos when asked.
    engine::Vector3 GetPosition(float zpos, bool mirrorX, int XmirrorPos) const;

    virtual void MirrorX(int mirrorpos);
    void MirrorY(int mirrorpos) { Y = 2 * mirrorpos - Y; }

protected:
    // The mirroring step of the copies the map generator makes: x wins when both are asked for.
    void MirrorCopy(bool Xmirror, bool Ymirror, int mirrorpos);
};
