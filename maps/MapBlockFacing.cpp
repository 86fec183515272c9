/*
 * Mirrors the fixed facing in addition to what a plain block mirrors.
 */
#include "maps/MapBlockFacing.h"

#include "core/DirectionTools.h"

void MapBlockFacing::MirrorX(int mirrorpos) {
    MapBlock::MirrorX(mirrorpos);
    NF = DirectionTools::ReverseX(NF, true);
}
