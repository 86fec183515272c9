/*
 * Builds a playable match from lobby data for one viewing player. GetMatch drives it: it converts
 * the records that play into player infos, copies the map choice, settles a random map, and lets
 * the front end adjust the team colours last, when the players are in place. The per-player
 * helpers compare each record with the viewer's own, found by player number.
 */
#include "match/MatchFromMatchData.h"

#include "core/services/FrontEndServices.h"
#include "core/services/OnlineServices.h"
#include "engine/Log.h"
#include "match/OldMatch.h"

namespace {

// The built-in map a random choice drew; lobby data and replays are outside input.
DefaultMapType DrawnMap(int rand) {
    // Accepts the whole span from Arena to ArenaSuper, both included, so the enum values between
    // them must all be playable built-in maps.
    if (rand >= int(DefaultMapType::Arena) && rand <= int(DefaultMapType::ArenaSuper))
        return DefaultMapType(rand);
    engine::Log::Warning("A random map choice drew " + std::to_string(rand) +
                         ", no built-in map; Arena is played");
    return DefaultMapType::Arena;
}

}  // namespace

std::shared_ptr<OldMatch> MatchFromMatchData::GetMatch(const MatchData& data, int myplayernum) {
    auto match = std::make_shared<OldMatch>(GetPlayerInfo(data, myplayernum), true);
    // The match gets its own copy, so replacing Random on the next line leaves the lobby's choice
    // at Random.
    match->Map = std::make_shared<MatchMapData>(data.MapData);
    if (match->Map->MapType == DefaultMapType::Random) match->Map->MapType = DrawnMap(data.MapData.Rand);
    if (Online().Local()) match->MatchType = SpecialMatchType::Local;
    FrontEnd().UniqefyTeamColors(*match);
    return match;
}

PlayerInfos MatchFromMatchData::GetPlayerInfo(const MatchData& data, int myplayernum) {
    PlayerInfos players;
    for (const PlayerMatchData& pdata : data.Players)
        if (!pdata.Spec) players.push_back(GetOnePlayerInfo(pdata, myplayernum, data));
    return players;
}

std::shared_ptr<PlayerInfo> MatchFromMatchData::GetOnePlayerInfo(const PlayerMatchData& pdata,
                                                                 int myplayernum,
                                                                 const MatchData& matchdata) {
    auto info = std::make_shared<PlayerInfo>();
    info->Name = pdata.Name;
    info->_LocalOrRemote = IsThisPlayerLocalOrRemote(pdata, myplayernum);
    info->LeftOrRight = IsThisPlayerLeftOrRight(pdata, myplayernum, matchdata);
    info->TeamNum = pdata.Team;
    info->HomeBaseID = pdata.MyBase;
    info->OnMyTeam = AreYouOnMyTeam(pdata, myplayernum, matchdata);
    info->PlayerNum = pdata.Num;
    info->Appearance = GetAppearance(pdata);
    info->SpawnPos = pdata.SpawnPos;
    // Taken from the record's own side, unlike LeftOrRight, which depends on the viewer. For a
    // viewer on the right, a teammate on the right has LeftOrRight Left but OnMirroredSide true.
    info->OnMirroredSide = pdata.LR == LeftRight::Right;
    return info;
}

LocalOrRemote MatchFromMatchData::IsThisPlayerLocalOrRemote(const PlayerMatchData& pdata, int myplayernum) {
    return pdata.Num == myplayernum ? LocalOrRemote::Local : LocalOrRemote::Remote;
}

LeftRight MatchFromMatchData::IsThisPlayerLeftOrRight(const PlayerMatchData& pdata, int myplayernum,
                                                      const MatchData& matchdata) {
    if (Online().AmISpectator()) return pdata.LR;
    const PlayerMatchData* mine = matchdata.GetPlayer(myplayernum);
    // A viewer without a record counts as Left, so the records keep their own sides.
    const LeftRight myside = mine ? mine->LR : LeftRight::Left;
    // Same side as the viewer gives Left, the other side Right: for a viewer on the right, a
    // record on the left is shown on the right.
    return pdata.LR == myside ? LeftRight::Left : LeftRight::Right;
}

bool MatchFromMatchData::AreYouOnMyTeam(const PlayerMatchData& pdata, int myplayernum,
                                        const MatchData& matchdata) {
    // For a viewer without a record GetMyTeam gives 0, so players of team 0 then count as the
    // viewer's own.
    return pdata.Team == matchdata.GetMyTeam(myplayernum);
}

PlayerAppearance MatchFromMatchData::GetAppearance(const PlayerMatchData& pdata) {
    PlayerAppearance looks;
    looks.Colour = pdata.Col;
    looks.BodyNum = pdata.Bod;
    return looks;
}
