/*
 * Copies one score table into the labels once per call. Nothing here listens for changes, so a
 * later score appears only at the next ShowScores.
 */
#include "match/DisplayScore.h"

#include <string>

#include "arena/TeamsManager.h"
#include "core/References.h"
#include "core/services/OnlineServices.h"
#include "match/GameMaster.h"

namespace {

const engine::OrderedMap<int, int>* CurrentScores() {
    if (const engine::OrderedMap<int, int>* lobby = Online().Scores()) return lobby;
    const GameMaster* gm = GameMaster::Current();
    return gm && gm->_Match ? &gm->_Match->Scores : nullptr;
}

}  // namespace

void DisplayScore::ShowScores() {
    const engine::OrderedMap<int, int>* scores = CurrentScores();
    if (!scores) return;
    for (const auto& [team, score] : *scores) {
        // Teams count from 1 and labels from index 0: with two labels, team 2 writes Scores[1],
        // while teams 0 and 3 are skipped instead of indexing outside the vector.
        if (team < 1 || team > static_cast<int>(Scores.size())) continue;
        engine::Text* label = Scores[team - 1].get();
        if (!label) continue;
        label->text = std::to_string(score);
        if (Refs::Ref && Refs::Ref->Teams().Teams.contains(team))
            label->color = Refs::Ref->Teams().GetTeamColour(team).HighLightColour;
    }
}
