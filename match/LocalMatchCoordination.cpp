/*
 * Carries a locally played round from a death to its end. PlayerDied is the entry: it passes the
 * blocks on, asks for a winning team and, once there is one, updates the scores in the pending
 * match data and starts the matching round end. The round-over flag then blocks further deaths
 * until it is cleared from outside or by ClearMatchCoordination.
 */
#include "match/LocalMatchCoordination.h"

#include "arena/BlockTransferrer.h"
#include "arena/TeamsManager.h"
#include "core/Constants.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "core/services/InputServices.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "match/GameMaster.h"
#include "match/GameRecorder.h"

void LocalMatchCoordination::ClearMatchCoordination() {
    pending_ = MatchData{};
    roundIsOver_ = false;
}

const MatchGameOptionsData* LocalMatchCoordination::PendingGameOptions() const {
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    // Other matches keep the generic options.
    if (!match || !match->CustomMatch) return nullptr;
    const MatchData& source = match->Recording ? match->Recording->MatchData : pending_;
    return source.MapData.MapData ? &source.MapData.MapData->GameOptions : nullptr;
}

void LocalMatchCoordination::PlayerDied(int playernum) {
    if (roundIsOver_ || !Refs::Ref) return;
    BlockTransferrer::PlayerDied(playernum);
    const std::optional<int> winner = Refs::Ref->Teams().GetWinningTeam();
    // No winning team yet means the round goes on, with the score and the flag untouched.
    if (!winner) return;
    if (GameRecorder::Recording) GameRecorder::MatchOver();
    IncrementScore(*winner);
    // Set before either ending runs, so a death reported during the ending can neither score again
    // nor start a second one.
    roundIsOver_ = true;
    const GameMaster* gm = GameMaster::Current();
    if (gm && gm->_Match && gm->_Match->MatchType == SpecialMatchType::Demo) {
        OldMatch::PlayOldPostMatchThing(*winner);
    } else {
        RoundOver();
    }
}

void LocalMatchCoordination::IncrementScore(int winningTeam) {
    for (PlayerMatchData& p : pending_.Players) {
        // The flag is rewritten for each record, so a winner of the previous round loses it here,
        // while Scr keeps adding up.
        p.winner = !p.Spec && p.Team == winningTeam;
        if (p.winner) ++p.Scr;
    }
}

void LocalMatchCoordination::RoundOver() {
    for (PlayerMatchData& p : pending_.Players) p.Rdy = false;
    engine::Time::timeScale = Constants::SlowMoTimeScale;
    Input().SetControllingWhat(ControllingWhat::Nothing);
    if (IAmHost()) TellGamerjibeLobbyMatchIsOver();
    // BackToLobby is handed over as a callback; being static, it needs nothing from this object
    // when it runs.
    if (GameMaster* gm = GameMaster::Current()) gm->RoundOver(BackToLobby);
}

void LocalMatchCoordination::BackToLobby() {
    if (FrontEndServices::WhichMenuToGoto != Menus::ReplayViewer)
        FrontEndServices::WhichMenuToGoto = Menus::Lobby;
    // The menus run at normal speed, whatever the round end's slow motion left.
    engine::Time::timeScale = 1;
    engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
}
