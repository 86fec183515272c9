#pragma once
// The ranges the match-options panel offers for whole-number options.

#include <optional>

#include "maps/MatchGameOptionsData.h"

struct GameSettingIntRange {
    int Min = 0;
    int Max = 0;
};

struct GameSettingRanges {
    GameSettingRanges() = delete;

    static constexpr GameSettingIntRange MaxZaptorSize{1, 4};

    // The range of MaxZaptorSize; no range for any other key.
    static std::optional<GameSettingIntRange> GetIntRange(MatchGameOptions option);
};
