/*
 * Turns world positions into cells and back, and reflects cells about a column or row with 2 *
 * mirrorpos - value, which undoes itself when applied twice.
 */
#include "maps/MapGridItem.h"

MapGridItem::MapGridItem(const engine::Vector3& pos)
    : X(engine::Mathf::RoundToInt(pos.x)), Y(engine::Mathf::RoundToInt(pos.y)) {}

engine::Vector3 MapGridItem::GetPosition(float zpos, bool mirrorX, int XmirrorPos) const {
    // Only the returned point is mirrored; the record keeps its cell.
    int x = mirrorX ? 2 * XmirrorPos - X : X;
    return engine::Vector3(static_cast<float>(x), static_cast<float>(Y), zpos);
}

void MapGridItem::MirrorX(int mirrorpos) {
    X = 2 * mirrorpos - X;
}

void MapGridItem::MirrorCopy(bool Xmirror, bool Ymirror, int mirrorpos) {
    if (Xmirror) {
        // MirrorX is virtual, so a derived record's own mirroring runs here.
        MirrorX(mirrorpos);
    } else if (Ymirror) {
        MirrorY(mirrorpos);
    }
}
