/*
 * Resolves a palette number to a copy, the sign choosing between the plain and the hue-turned
 * entry.
 */
#include "core/services/PlayerColours.h"

#include <string>

#include "engine/Log.h"

ColourPalette playerColours::GetPalette(int index) const {
    if (index == UniversalIndex) return Universal;
    const bool shifted = index < 0;
    // Widened before negating, as the lowest int has no positive counterpart; -3 becomes entry 3.
    const long long entry = shifted ? -static_cast<long long>(index) : index;
    if (entry >= static_cast<long long>(Players.size())) {
        engine::Log::Warning("No palette " + std::to_string(index));
        return {};
    }
    const ColourPalette& palette = Players[std::size_t(entry)];
    return shifted ? palette.ReturnShifted(0.5f) : palette;
}
