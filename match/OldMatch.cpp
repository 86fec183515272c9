/*
 * Carries a match from one round to the next. In an ordinary match a deciding death marks the
 * round over, scores it and slows time; once the launcher's round-over callback has run and the
 * result is final, the win/lose screen appears. Rematch votes then lead to NewRound, which
 * replaces CurrentRound and loads the arena again. CurrentRound.RoundOver is the gate between
 * these stages: it keeps an ordinary round from being decided twice and lets votes count only
 * afterwards. Delayed callbacks hold the match weakly, so one that has been released meanwhile is
 * left alone.
 */
#include "match/OldMatch.h"

#include <algorithm>

#include "arena/TeamsManager.h"
#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "core/services/FrontEndServices.h"
#include "core/services/InputServices.h"
#include "core/services/TutorialServices.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "maps/MapRandomizer.h"
#include "match/ArenaRefs.h"
#include "match/DemoModeReplayer.h"
#include "match/GameMaster.h"
#include "match/InMatchMenu.h"
#include "match/NewKruvWinLose.h"
#include "match/Player.h"
#include "match/WinLoseMenuHandler.h"

namespace {

Player* RegistryPlayer(int playernum) { return Refs::Ref ? Refs::Ref->GetPlayer<Player>(playernum) : nullptr; }

// Gives 0, which stands for no player, both for a missing team and for one without members.
int FirstMemberNum(const Team* team) {
    return team && !team->Members.empty() ? team->Members.begin()->first : 0;
}

}  // namespace

OldMatch::OldMatch(PlayerInfos playas, bool custom)
    : Map(std::make_shared<MatchMapData>()), Players(std::move(playas)), CustomMatch(custom) {
    if (!custom) Online().ClearMatchCoordination();
    // The parameter has been moved from by now, so the body must read the member Players.
    CurrentRound = Round(Players, false);
    // Team mates share one entry, because try_emplace leaves an existing score as it is.
    for (const auto& p : Players) Scores.try_emplace(p->TeamNum, 0);
}

PlayerInfo* OldMatch::GetPlayer(int playernum) const {
    auto found = std::find_if(Players.begin(), Players.end(), [&](const auto& p) { return p->PlayerNum == playernum; });
    return found == Players.end() ? nullptr : found->get();
}

void OldMatch::MirrorSpawns() {
    // An unseated record keeps its Null cell: mirrored it would become a seat far off the map.
    for (auto& p : Players) {
        if (p->SpawnPos != Coord::Null) p->SpawnPos.MirrorX(Constants::XMirrorPos);
    }
}

bool OldMatch::DoesMatchHaveRemotePlayers() const {
    return std::any_of(Players.begin(), Players.end(), [](const auto& p) { return p->IsRemote(); });
}

bool OldMatch::IsThereMoreThanOnePlayer() const { return Players.size() > 1; }

// The order of the tests matters when several flags are set: TuteDemo goes before CustomMatch, and
// ProperTutorial counts only when neither is set. Each kind ends its round in its own way, and
// only the ordinary one scores here.
void OldMatch::PlayerDied(int deadplayer) {
    if (TuteDemo) {
        Tutorial().TuteDemoPlayerDied();
    } else if (CustomMatch) {
        Online().PlayerDied(deadplayer);
    } else if (!ProperTutorial) {
        // A second death after the deciding one stops here, so the round is scored once. Without a
        // winning team yet, play simply goes on.
        if (CurrentRound.RoundOver || !Refs::Ref) return;
        const std::optional<int> winner = Refs::Ref->Teams().GetWinningTeam();
        if (!winner) return;
        CurrentRound.RoundOver = true;
        PlayOldPostMatchThing(*winner);
        // PlayerDisconnected sets this flag when it has reported the match itself, which prevents
        // a second report.
        if (!toldGamerJibeAlready) {
            if (GameMaster* gm = GameMaster::Current()) gm->TellGamerJibeMatchIsOver(deadplayer, 10, false);
        }
    } else if (deadplayer == 1) {
        if (GameMaster* gm = GameMaster::Current()) {
            gm->RoundOver([match = weak_from_this()] {
                if (auto alive = match.lock()) alive->ReloadProperTuteLvlIDied();
            });
        }
    }
}

void OldMatch::PlayOldPostMatchThing(int winningteam) {
    GameMaster* gm = GameMaster::Current();
    if (!gm || !gm->_Match || !Refs::Ref) return;
    OldMatch& match = *gm->_Match;
    const Team* winner = nullptr;
    const Team* loser = nullptr;
    // Any other team with members can become the loser, and the last one visited stays. With
    // player 1 in team 1, player 2 in team 2 and team 2 winning, Scores[2] rises by one and the
    // call below gets player numbers 2 and 1.
    for (const auto& [num, team] : Refs::Ref->Teams().Teams) {
        if (num == winningteam) {
            winner = &team;
        } else if (!team.Members.empty()) {
            loser = &team;
        }
    }
    match.Scores[winningteam] += 1;
    if (match.MatchType == SpecialMatchType::Demo) DemoModeReplayer::OneReplayDone();
    // A round in which only one team had members has no loser; the screens show the winner alone.
    match.ClassicMatchOverProcedure(FirstMemberNum(winner), FirstMemberNum(loser));
}

void OldMatch::ClassicMatchOverProcedure(int winplayernum, int loseplayernum) {
    winplayer = winplayernum;
    loseplayer = loseplayernum;
    InMatchMenu::ExitMenu();
    FrontEnd().StopMusic();
    // Slow motion lasts until ShowPostMatchScreen or RoundResultLost sets the scale back to 1, so
    // each way out of the wait has to do so.
    engine::Time::timeScale = Constants::SlowMoTimeScale;
    Input().SetControllingWhat(ControllingWhat::Nothing);
    if (GameMaster* gm = GameMaster::Current()) {
        gm->RoundOver([match = weak_from_this()] {
            if (auto alive = match.lock()) alive->ShowPostMatchScreenOnceFinal();
        });
    }
}

void OldMatch::ShowPostMatchScreenOnceFinal() {
    const std::weak_ptr<OldMatch> self = weak_from_this();
    Online().WhenRoundResultFinal(
        [self] {
            if (auto alive = self.lock()) alive->ShowPostMatchScreen();
        },
        [self](const std::string& why) {
            if (auto alive = self.lock()) alive->RoundResultLost(why);
        });
}

void OldMatch::ShowPostMatchScreen() {
    engine::Log::Info("The win/lose screen shows player " + std::to_string(winplayer) + " as the winner");
    // Restored before the early return below, so that a missing Refs::Ref or prefab table cannot
    // leave the game in slow motion.
    engine::Time::timeScale = 1;
    VictoryOrDefeatMusic(winplayer);
    if (!Refs::Ref || !Refs::Ref->_Prefabs) return;
    if (auto* screen = engine::Instantiate<NewKruvWinLose>(Refs::Ref->_Prefabs->NewWinLose)) {
        screen->Init(RegistryPlayer(winplayer), RegistryPlayer(loseplayer));
    }
}

void OldMatch::RoundResultLost(const std::string& why) {
    engine::Log::Warning("The round has no result: " + why);
    engine::Time::timeScale = 1;
    Online().EndInternetMatch();
    if (ArenaRefs::Instance && ArenaRefs::Instance->TVGOB) ArenaRefs::Instance->TVGOB->SetActive(true);
    // The screen's text for a message that stays.
    FrontEnd().SetTVText(Constants::GetRandomString(RandomStrings::LinkFailedDuringMatch), true);
    FrontEnd().SpawnMenu(Menus::WinLoseQuitOnly, false);
}

// Defeat is heard only when the winner's record is remote. A demo, whose players are all remote,
// gets the victory sting, and so does a winner without a record.
void OldMatch::VictoryOrDefeatMusic(int winplayernum) {
    const PlayerInfo* winner = GetPlayer(winplayernum);
    const bool lost = MatchType != SpecialMatchType::Demo && winner && winner->IsRemote();
    FrontEnd().PlaySting(lost ? Stings::Defeat : Stings::Victory);
}

void OldMatch::LocalRestartCommandGiven() {
    if (!CurrentRound.RoundOver) return;
    // One message speaks for this device, while the loop below enters a vote for each of its own
    // players. Remote players are skipped because their votes arrive through
    // RemoteRestartCommandGiven.
    Online().Send(AnotherRoundMessage{});
    if (!Refs::Ref) return;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        const PlayerInfo* record = GetPlayer(num);
        if (!record || record->IsRemote()) continue;
        CurrentRound.RestartCommands.insert_or_assign(num, true);
        NewKruvWinLose::ReadyChanged(num, RematchReadyState::Ready);
        CheckRestart();
    }
}

void OldMatch::RemoteRestartCommandGiven(int playernum) {
    if (!CurrentRound.RoundOver) return;
    NewKruvWinLose::ReadyChanged(playernum, RematchReadyState::Ready);
    // Keyed by player, so a repeated vote changes nothing. It must be entered before CheckRestart,
    // which may replace the whole round.
    CurrentRound.RestartCommands.insert_or_assign(playernum, true);
    CheckRestart();
}

void OldMatch::CheckRestart() {
    if (CurrentRound.CheckAllGaveRestartCommand()) NewRound(true);
}

void OldMatch::NewRound(bool rematch) {
    RoundNumber += 1;
    // The round's own entry: the first round took entry 0 at the launch.
    if (MatchType == SpecialMatchType::Local && RandomMapIndices)
        Map = std::make_shared<MatchMapData>(MapRandomizer::GetNextMap(*RandomMapIndices, RoundNumber));
    // Replacing the round drops the old votes and its RoundOver mark; this comes before LoadArena
    // so that the arena loads with the new round in place.
    CurrentRound = Round(Players, rematch);
    if (GameMaster* gm = GameMaster::Current()) gm->LoadArena();
}

void OldMatch::PlayerDisconnected(int goneplayer) {
    engine::Log::Info("Disconnected " + std::to_string(goneplayer));
    Player* gone = RegistryPlayer(goneplayer);
    if (!gone) return;
    PlayerLeftIsWinner = goneplayer == winplayer;
    NewKruvWinLose::ReadyChanged(goneplayer, RematchReadyState::Gone);
    WinLoseMenuHandler::OtherPlayerQuit(goneplayer);
    // After a decided round a leaver only changes the tick and the menu; the result, skill and
    // music stay as they are.
    if (CurrentRound.RoundOver) return;
    // Set before ActualDie, so that a PlayerDied call arising from it in an ordinary match stops
    // at its own RoundOver test and does not score the round as well.
    CurrentRound.RoundOver = true;
    IncrementSkill(goneplayer);
    InMatchMenu::ExitMenu();
    gone->ActualDie();
    if (ArenaRefs::Instance && ArenaRefs::Instance->YouWinByDeFault) ArenaRefs::Instance->YouWinByDeFault->SetActive(true);
    FrontEnd().StopMusic();
    FrontEnd().PlaySting(Stings::Victory);
    if (!CustomMatch) {
        if (GameMaster* gm = GameMaster::Current()) gm->TellGamerJibeMatchIsOver(goneplayer, 3.5f, true);
        toldGamerJibeAlready = true;
    }
}

void OldMatch::IncrementSkill(int deadplayer) {
    if (!Online().RealTimeSessionInProgress() || !Refs::Ref) return;
    PlayerAppearance& local = Refs::Ref->LocalAppearance;
    // One point down if this device's own peer is the one given, otherwise one up, held within 0
    // to 100: a win at 100 stays 100 and a loss at 0 stays 0.
    local.Skill = std::clamp(local.Skill + (deadplayer == Online().WhatsMyPeerID() ? -1 : 1), 0, 100);
    Online().SaveAppearancetoServer(local);
    FrontEnd().SetDebugText(std::to_string(local.Skill));
}

void OldMatch::ReloadProperTuteLvlIDied() { Tutorial().LoadTuteMap(); }
