/*
 * Writes one scaled offset to the post-process material with opposite signs: at Magnitude 0.03 an
 * x of 2 gives blue 0.06 and red -0.06.
 */
#include "arena/art/ControlChromAb.h"

void ControlChromAb::SetChromAb(engine::Vector3 offset) {
    engine::ApplyPostProcess* pp = PP.get();
    if (!pp) return;
    const engine::Vector3 v = offset * Magnitude;
    pp->PPMat.SetFloat("_OffsetBlueX", v.x);
    pp->PPMat.SetFloat("_OffsetBlueY", v.y);
    pp->PPMat.SetFloat("_OffsetRedX", -v.x);
    pp->PPMat.SetFloat("_OffsetRedY", -v.y);
}
