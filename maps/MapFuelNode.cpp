/*
 * Makes fuel node records from live blocks and from other records.
 */
#include "maps/MapFuelNode.h"

#include "arena/Block.h"
#include "arena/PowerNode.h"

MapFuelNode::MapFuelNode(const Block& blok, Coord offset)
    : MapGridItem(blok.transform().position() + offset.ToVec3(0)) {
    // A block without a PowerNode part still gives a record, with the default power OneNormal.
    if (const PowerNode* node = blok.GetComponent<PowerNode>()) P = node->Power;
}

MapFuelNode MapFuelNode::ReturnCopy(bool Xmirror, bool Ymirror, int mirrorpos) const {
    MapFuelNode copy = *this;
    copy.MirrorCopy(Xmirror, Ymirror, mirrorpos);
    return copy;
}
