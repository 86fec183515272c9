/*
 * Builds the closing line from the engine's scene and clock, and adds the round, result and scores
 * only when there is a GameMaster holding a match.
 */
#include "app/game/MatchSummary.h"

#include <cstdio>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "match/GameMaster.h"

std::string MatchSummary(std::uint64_t seed) {
    // snprintf cuts the text at 159 characters, so a long scene name shortens the line.
    char head[160];
    std::snprintf(head, sizeof head, "beamfield: scene %s, %d frames, %.3f s simulated",
                  engine::SceneManager::ActiveSceneName().c_str(), engine::Time::frameCount(),
                  engine::Time::time());
    std::string line = head;
    const GameMaster* gm = GameMaster::Current();
    if (const OldMatch* match = gm ? gm->_Match.get() : nullptr) {
        // A RoundNumber of 0 is shown as round 1.
        line += ", round " + std::to_string(match->RoundNumber + 1);
        line +=
            match->CurrentRound.RoundOver ? " won by player " + std::to_string(match->winplayer) : " in play";
        line += ", scores";
        for (const auto& [team, score] : match->Scores)
            line += " team " + std::to_string(team) + ": " + std::to_string(score);
    }
    return line + ", seed " + std::to_string(seed);
}
