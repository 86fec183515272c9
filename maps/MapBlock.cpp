/*
 * Mirrors an optional facing along with the cell, and builds mirrored copies from cell and kind
 * alone.
 */
#include "maps/MapBlock.h"

#include "core/DirectionTools.h"

void MapBlock::MirrorX(int mirrorpos) {
    MapGridItem::MirrorX(mirrorpos);
    if (F) F = static_cast<int>(DirectionTools::ReverseX(static_cast<Direction>(*F), true));
}

MapBlock MapBlock::ReturnCopy(bool Xmirror, bool Ymirror, int mirrorpos) const {
    MapBlock copy(GetPosition(), T);
    copy.MirrorCopy(Xmirror, Ymirror, mirrorpos);
    return copy;
}
