/*
 * Keeps one restart vote per player number, cleared at the start and checked together before
 * another round.
 */
#include "match/Round.h"

#include <algorithm>

Round::Round(const PlayerInfos& playas, bool rematch) : Rematch(rematch) {
    for (const auto& playa : playas) RestartCommands.insert_or_assign(playa->PlayerNum, false);
}

bool Round::CheckAllGaveRestartCommand() const {
    return std::all_of(RestartCommands.begin(), RestartCommands.end(),
                       [](const auto& vote) { return vote.second; });
}
