#include "maps/MapFuelNode.h"

MapFuelNode MapFuelNode::ReturnCopy(bool Xmirror, bool Ymirror, int mirrorpos) const {
    MapFuelNode copy = *this;
    copy.MirrorCopy(Xmirror, Ymirror, mirrorpos);
    return copy;
}
