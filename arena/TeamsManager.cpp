/*
 * Holds the teams by number and answers questions about colour, first member, deaths and the
 * winner. Players' teams take their look from the first player to join, while teams for map data
 * get a computed colour. A death runs from PlayerDied through the team's all-dead test to
 * TeamDead. The winner isn't stored but worked out from the members at each call.
 */
#include "arena/TeamsManager.h"

#include <vector>

#include "arena/ArenaPlayer.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/SplodeAllTeamsStuff.h"
#include "core/Constants.h"
#include "core/References.h"
#include "core/services/EditorServices.h"
#include "engine/Log.h"

namespace {
// Without a registry this gives a default palette, so colour questions still get an answer.
ColourPalette PaletteOf(int index) {
    return Refs::Ref ? Refs::Ref->GetPalette(index) : ColourPalette{};
}
}  // namespace

void TeamsManager::TeamMemberAdded(ArenaPlayer& playa) {
    auto found = Teams.find(playa.PlayerTeamNum());
    // Only the first player of a team sets its colour and side; later ones just join.
    Team& team = found != Teams.end() ? found->second : NewTeam(playa);
    team.AddNewMember(playa);
}

// Replaces a team that already has this number, members included, so TeamMemberAdded calls it only
// after its lookup fails.
Team& TeamsManager::NewTeam(ArenaPlayer& playa) {
    const int teamnum = playa.PlayerTeamNum();
    return Teams
        .insert_or_assign(teamnum, Team(teamnum, playa.GetAppearance().Colour, playa.GetLeftOrRight()))
        .first->second;
}

void TeamsManager::AddNeutralTeams() {
    Teams.insert_or_assign(
        Constants::NeutralPlayerNum,
        Team(Constants::NeutralPlayerNum, Constants::NeutralPlayerColorPaletteIndex, LeftRight::Left));
    // The universal number is passed twice: as the team number and as the palette index.
    Teams.insert_or_assign(
        Constants::UniversalPlayerNum,
        Team(Constants::UniversalPlayerNum, Constants::UniversalPlayerNum, LeftRight::Left));
}

void TeamsManager::CreateTeamIfNotAlreadyCreated(int teamnum) {
    // Leaving early keeps the colour, side and members of a team the players already made.
    if (Teams.contains(teamnum)) return;
    const int palettes = Refs::Ref ? Refs::Ref->PlayerPaletteCount() : 0;
    Teams.insert_or_assign(
        teamnum, Team(teamnum, FakeTeamColours::GetFakeTeamColor(teamnum, palettes), LeftRight::Left));
}

ColourPalette TeamsManager::GetTeamColour(int teamnum) const {
    // Answered before the lookup, so the neutral colour doesn't depend on AddNeutralTeams having
    // run.
    if (teamnum == Constants::NeutralPlayerNum) return PaletteOf(Constants::NeutralPlayerColorPaletteIndex);
    const Team* team = Find(teamnum);
    if (!team) {
        engine::Log::Warning("No team " + std::to_string(teamnum) + " for a colour; using an empty palette");
        return {};
    }
    return PaletteOf(team->Color);
}

int TeamsManager::GetFirstPlayerNumFromThisTeam(int team) const {
    const Team* found = Find(team);
    const ArenaPlayer* first = found ? found->GetFirstMember() : nullptr;
    return first ? first->GetPlayerNum() : 0;
}

// The first member stands for the whole team; a missing or empty team counts as not remote.
bool TeamsManager::IsThisTeamRemote(int team) const {
    const Team* found = Find(team);
    const ArenaPlayer* first = found ? found->GetFirstMember() : nullptr;
    return first && first->IsRemote();
}

void TeamsManager::AllThisTeamsBasesAreDead(int team) {
    auto found = Teams.find(team);
    if (found == Teams.end()) return;
    // The handles are copied first so that the walk doesn't depend on Members staying unchanged
    // while Died runs; each is checked again before use.
    std::vector<engine::Handle<ArenaPlayer>> members;
    for (const auto& member : found->second.Members) members.push_back(member.second);
    for (const auto& member : members)
        if (ArenaPlayer* player = member.get()) player->Died();
}

void TeamsManager::PlayerDied(ArenaPlayer& playa) {
    auto found = Teams.find(playa.PlayerTeamNum());
    if (found != Teams.end() && found->second.AreWeAllDead()) TeamDead(found->second);
}

void TeamsManager::TeamDead(Team& team) {
    ExclusionZonesManager::TeamDied(team);
    SplodeAllTeamsStuff::TeamDied(team);
}

std::optional<int> TeamsManager::GetWinningTeam() const {
    // Past this line at least one team lives. With teams 1 and 2, if only 2 lives the loop returns
    // 2; if both live, the second one found ends it with no winner; if both are dead, this line
    // has already returned 1, when team 1 was made first.
    if (std::optional<int> maptest = IsMapTestOver()) return maptest;
    std::optional<int> alive;
    for (const auto& [teamnum, team] : Teams) {
        if (team.AreWeAllDead()) continue;
        if (alive) return std::nullopt;
        alive = teamnum;
    }
    return alive;
}

std::optional<int> TeamsManager::IsMapTestOver() const {
    for (const auto& entry : Teams)
        if (!entry.second.AreWeAllDead()) return std::nullopt;
    return Teams.empty() ? 0 : Teams.begin()->first;
}

// The pointer leads into the map itself, so use it at once and don't keep it.
const Team* TeamsManager::Find(int teamnum) const {
    auto found = Teams.find(teamnum);
    return found == Teams.end() ? nullptr : &found->second;
}
