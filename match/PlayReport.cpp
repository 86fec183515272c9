/*
 * Turns the current state of the arena and match into plain JSON values. AddTo calls four builders
 * that don't use one another's results; each looks up its own source when called and leaves an
 * empty list or null where that source is absent. Energy goes from the team registry down to the
 * grids and bases of a team, Turrets scans the solids grid, and Winner reads either the match or
 * the lobby's description. Nothing is kept between calls, so two reports differ only by what
 * happened in the game meanwhile.
 */
#include "match/PlayReport.h"

#include <memory>

#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/EnergyGrids.h"
#include "arena/Infrastructure.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/energy/EnergyBall.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/zaptor/Zaptor.h"
#include "core/References.h"
#include "core/Tools.h"
#include "core/services/OnlineServices.h"
#include "engine/OrderedMap.h"
#include "engine/World.h"
#include "match/ArenaReport.h"
#include "match/GameMaster.h"
#include "match/MatchRecording.h"
#include "match/NewKruvWinLose.h"
#include "match/Player.h"

namespace {

using engine::Json;

Json Cell(Coord c) {
    return Json{{"x", c.x}, {"y", c.y}};
}

// Sums the reserves of the bases whose Data.T is this team, skipping handles that no longer
// resolve. With reserves of 40 and 25 on team 1 and 30 on team 2, team 1 gets 65. Without a base
// manager the sum is 0.
int StoredEnergyOf(int team) {
    int stored = 0;
    if (const BaseManager* bases = BaseManager::Instance.get()) {
        for (const auto& [id, handle] : bases->Bases)
            if (const Infrastructure* base = handle.get(); base && base->Data.T == team)
                stored += base->EnergyReserve;
    }
    return stored;
}

// "grids" is the size of the container, while the reactors are added up only over entries that are
// set. The stored energy comes from the bases, not from the grids passed in.
Json TeamEnergy(int team, const EnergyGrids& network) {
    std::size_t reactors = 0;
    for (const auto& grid : network.TheGrids)
        if (grid) reactors += grid->ActivePgens.size();
    return {{"team", team},
            {"storedEnergy", StoredEnergyOf(team)},
            {"grids", network.TheGrids.size()},
            {"activeReactors", reactors},
            {"netFlowToBanks", network.GetNetEFlow(true)}};
}

// The mask with 3 keeps the facing's index within the four direction names whatever the field
// holds. A barrel reports a shot cost of 0 because the cost is looked up only for a muzzle. The
// target is read through its handle, so a turret without a live target block gives null instead of
// a cell.
Json Turret(const Block& block, const Zaptor& turret) {
    const Block* target = turret.targetblock.get();
    return {{"cell", Cell(block.Position)},
            {"team", block.TeamNum},
            {"owner", block.PlayerNum},
            {"facing", EnumNames(Direction{})[static_cast<std::size_t>(block.Facing) & 3]},
            {"role", turret.IsMuzzle() ? "Muzzle" : "Barrel"},
            {"strength", static_cast<int>(turret._DamageType)},
            {"charge", turret.StoredEnergy},
            {"shotCost", turret.IsMuzzle() ? Zaptor::ZaptorEngyUsageDetermine(turret._DamageType) : 0},
            {"firing", turret.zapting},
            {"target", target ? Cell(target->Position) : Json(nullptr)}};
}

}  // namespace

void PlayReport::AddTo(Json& report) {
    report["energy"] = Energy();
    report["turrets"] = Turrets();
    report["winner"] = Winner();
    report["endScreen"] = EndScreen();
}

Json PlayReport::Energy() {
    Json teams = Json::array();
    if (const TeamInfrastructureManager* tinfra = TeamInfrastructureManager::Instance.get()) {
        // A team whose handle has gone is left out of the list altogether, not reported with
        // zeros. The balls are counted separately below, so they appear even when no team does.
        for (const auto& [team, handle] : tinfra->EnergyGrids)
            if (const EnergyGrids* network = handle.get()) teams.push_back(TeamEnergy(team, *network));
    }
    return {{"teams", std::move(teams)}, {"ballsInFlight", engine::FindObjectsOfType<EnergyBall>().size()}};
}

Json PlayReport::Turrets() {
    Json list = Json::array();
    if (!Refs::Ref) return list;
    // dynamic_cast gives null both for a block without an Energon and for one whose Energon is
    // another kind, so this single test leaves only turrets.
    for (const Block* block : Refs::Ref->_SolidsGrid.GetAll<Block>()) {
        if (const Zaptor* turret = dynamic_cast<const Zaptor*>(block->Energon.get()))
            list.push_back(Turret(*block, *turret));
    }
    return list;
}

namespace {

// A custom (lobby) match, live or replayed, keeps its round and its scores in the lobby's
// description rather than in the match: the round is over when the coordination says so, its
// players are the description's, and a replayed description holds the scores from before its round.
Json CustomMatchWinner(const OldMatch& match) {
    // A replay reads the description stored with the recording, a live match the pending one.
    // Either way the pointer may be null; the loop below then runs over an empty list, and the
    // result has no scores and no players.
    const MatchData* lobby = match.Recording ? &match.Recording->MatchData : Online().PendingMatchData();
    const bool over = Online().RoundIsOver();
    const Json winningTeam = ArenaReport::WinningTeam();
    // 0 stands for "no winner yet" in the rest of the function: it is used while the round runs
    // and when the winning team is not a number. Nobody is then marked as winner or loser.
    const int winner = over && winningTeam.is_number() ? winningTeam.get<int>() : 0;
    int winPlayer = 0, losePlayer = 0;
    engine::OrderedMap<int, int> teamScores;
    for (const PlayerMatchData& player : lobby ? lobby->Players : std::vector<PlayerMatchData>{}) {
        if (player.Spec) continue;
        const bool won = winner != 0 && player.Team == winner;
        // The first participant in list order speaks for each side; later team mates don't replace
        // the number. Spectators were skipped above, so they are never named.
        if (won && winPlayer == 0) winPlayer = player.Num;
        if (!won && winner != 0 && losePlayer == 0) losePlayer = player.Num;
        // Brings a replay's scores up to date with the round shown. If the winning team's stored
        // score is 2, a replay reports 3, while a live match reports the stored 2 unchanged.
        const int point = match.Recording && won ? 1 : 0;
        // Scr is a score of the whole team repeated on its members, so only the first member sets
        // the entry. Adding them up would count a team of two twice.
        if (!teamScores.contains(player.Team)) teamScores.insert_or_assign(player.Team, player.Scr + point);
    }
    Json scores = Json::array();
    for (const auto& [team, score] : teamScores) scores.push_back({{"team", team}, {"score", score}});
    return {{"round", match.RoundNumber + 1},
            {"roundOver", over},
            {"winningTeam", winningTeam},
            {"winPlayer", winPlayer ? Json(winPlayer) : Json(nullptr)},
            {"losePlayer", losePlayer ? Json(losePlayer) : Json(nullptr)},
            {"scores", std::move(scores)}};
}

}  // namespace

// The custom case must be decided before the match's own scores and round flag are read, since
// such a match keeps them elsewhere. Without a game master or a match the whole value is null.
Json PlayReport::Winner() {
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    if (!match) return nullptr;
    if (match->CustomMatch) return CustomMatchWinner(*match);
    Json scores = Json::array();
    for (const auto& [team, score] : match->Scores) scores.push_back({{"team", team}, {"score", score}});
    // Gates both player numbers below, so whatever those fields hold during a round stays out of
    // the report. A number of 0 also becomes null.
    const bool over = match->CurrentRound.RoundOver;
    // Rounds count from 1, as the summary line counts them.
    return {{"round", match->RoundNumber + 1},
            {"roundOver", over},
            {"winningTeam", ArenaReport::WinningTeam()},
            {"winPlayer", over && match->winplayer ? Json(match->winplayer) : Json(nullptr)},
            {"losePlayer", over && match->loseplayer ? Json(match->loseplayer) : Json(nullptr)},
            {"scores", std::move(scores)}};
}

Json PlayReport::EndScreen() {
    const NewKruvWinLose* screen = NewKruvWinLose::Instance.get();
    if (!screen) return nullptr;
    // A side counts as shown only if its participant exists, its object is active and it has a
    // player; otherwise it is null. A missing name label alone doesn't hide the side, but gives an
    // empty name.
    const auto side = [](const engine::Handle<WinLoseAnimationParticipant>& handle) -> Json {
        const WinLoseAnimationParticipant* shown = handle.get();
        if (!shown || !shown->gameObject()->activeSelf() || !shown->player) return nullptr;
        return {{"player", shown->player->GetPlayerNum()}, {"name", shown->UserName ? shown->UserName->text : ""}};
    };
    return {{"winner", side(screen->Winner)}, {"loser", side(screen->Loser)}};
}
