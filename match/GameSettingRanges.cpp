/*
 * Looks up an option's limits; nullopt tells the caller there are none.
 */
#include "match/GameSettingRanges.h"

std::optional<GameSettingIntRange> GameSettingRanges::GetIntRange(MatchGameOptions option) {
    if (option == MatchGameOptions::MaxZaptorSize) return MaxZaptorSize;
    return std::nullopt;
}
