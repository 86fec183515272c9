/*
 * Reports a split as soon as one of the four channel offsets is not zero.
 */
#include "engine/ApplyPostProcess.h"

namespace engine {

bool ApplyPostProcess::Splits() const {
    for (const char* offset : {"_OffsetRedX", "_OffsetRedY", "_OffsetBlueX", "_OffsetBlueY"})
        if (PPMat.GetFloat(offset) != 0) return true;
    return false;
}

}  // namespace engine
