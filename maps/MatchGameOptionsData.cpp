/*
 * Links option keys to the record's fields, so code that holds only a key can read or write the
 * rule behind it. The bool pair and the int pair each serve keys of their own kind.
 */
#include "maps/MatchGameOptionsData.h"

bool MatchGameOptionsData::GetBool(MatchGameOptions option) const {
    switch (option) {
        case MatchGameOptions::Rotatezaptors:
            return RotateZaptors;
        case MatchGameOptions::ExclusionZonesGoOnDeath:
            return ExclusionZonesGoOnDeath;
        case MatchGameOptions::BlocksGoOnDeath:
            return BlocksGoOnDeath;
        default:
            // MaxZaptorSize ends here as well, so it reads false whatever number it holds.
            return false;
    }
}

void MatchGameOptionsData::SetBool(MatchGameOptions option, bool value) {
    switch (option) {
        case MatchGameOptions::Rotatezaptors:
            RotateZaptors = value;
            break;
        case MatchGameOptions::ExclusionZonesGoOnDeath:
            ExclusionZonesGoOnDeath = value;
            break;
        case MatchGameOptions::BlocksGoOnDeath:
            BlocksGoOnDeath = value;
            break;
        default:
            break;
    }
}

int MatchGameOptionsData::GetInt(MatchGameOptions option) const {
    // A 0 is ambiguous: it can be the stored size or the answer for a bool key.
    return option == MatchGameOptions::MaxZaptorSize ? MaxZaptorSize : 0;
}

void MatchGameOptionsData::SetInt(MatchGameOptions option, int value) {
    if (option == MatchGameOptions::MaxZaptorSize) MaxZaptorSize = value;
}
