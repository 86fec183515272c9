/*
 * Keeps the player numbers of each team and an energy network per team, and finishes the blocks
 * the map placed. Captains, ownership and neutrality are worked out from the player lists at each
 * call, so the lists must be filled before map things ask. InitialiseAllStartingBlocks then gives
 * each block its network and team before its art, colour, facing and Init, and tints the pipes
 * last.
 */
#include "arena/TeamInfrastructureManager.h"

#include <algorithm>

#include "arena/Block.h"
#include "arena/EnergyGrids.h"
#include "arena/Shop.h"
#include "arena/TeamsManager.h"
#include "core/Constants.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/World.h"

void TeamInfrastructureManager::AddTeamMember(int playernum, int teamnum) {
    // The subscript makes an empty list for a new team. Order matters: the first number added
    // becomes the captain.
    std::vector<int>& members = TeamMembers[teamnum];
    if (std::find(members.begin(), members.end(), playernum) == members.end()) members.push_back(playernum);
}

bool TeamInfrastructureManager::ShouldIBeMadeNeutral(int team) const {
    // The neutral and universal numbers fail the first test, so 1001 is never made neutral, while
    // team 3 without players is.
    return team < Constants::NeutralPlayerNum && !AreThereAnyTeamMembersOnMyTeam(team);
}

bool TeamInfrastructureManager::AreThereAnyTeamMembersOnMyTeam(int team) const {
    auto found = TeamMembers.find(team);
    return found != TeamMembers.end() && !found->second.empty();
}

::EnergyGrids* TeamInfrastructureManager::GetMyTeamsEnergyGrid(int teamnum) const {
    auto found = EnergyGrids.find(teamnum);
    return found == EnergyGrids.end() ? nullptr : found->second.get();
}

::EnergyGrids* TeamInfrastructureManager::GetMyEnergyGrid(int playernum) const {
    // Duplicates are only checked within one team, so a player listed under two teams gets the
    // network of the team that comes first.
    for (const auto& [teamnum, members] : TeamMembers)
        if (std::find(members.begin(), members.end(), playernum) != members.end())
            return GetMyTeamsEnergyGrid(teamnum);
    return nullptr;
}

int TeamInfrastructureManager::GetTeamCaptain(int teamnum) const {
    auto found = TeamMembers.find(teamnum);
    return found == TeamMembers.end() || found->second.empty() ? Constants::NeutralPlayerNum
                                                               : found->second.front();
}

int TeamInfrastructureManager::GetPlayerNumFromTeamNum(int teamnum) const {
    // With players 5 and 7 recorded in that order, team 2 gives 5; with no players it gives 1000,
    // and 1001 stays 1001.
    return teamnum < Constants::NeutralPlayerNum ? GetTeamCaptain(teamnum) : teamnum;
}

void TeamInfrastructureManager::CreateEnergyGridAndTeamForBaseOrBlocks(int teamnum) {
    AddEnergyGridsFor(teamnum);
    if (Refs::Ref) Refs::Ref->Teams().CreateTeamIfNotAlreadyCreated(teamnum);
}

void TeamInfrastructureManager::AddEnergyGridsFor(int teamnum) {
    // The test goes through the handle, so an entry that yields null is replaced as well as a
    // missing one, and a working network is kept.
    if (!GetMyTeamsEnergyGrid(teamnum))
        EnergyGrids.insert_or_assign(teamnum, gameObject()->AddComponent<::EnergyGrids>());
}

void TeamInfrastructureManager::InitialiseAllStartingBlocks() {
    for (const auto& handle : PrePlacedBlocks)
        if (Block* block = handle.get()) InitialiseStartingBlock(*block);
    // Runs after the loop because initialising the blocks can create the teams whose colours the
    // pipes need.
    TintTeamPipes();
}

void TeamInfrastructureManager::TintTeamPipes() {
    if (!Refs::Ref) return;
    TeamsManager& teams = Refs::Ref->Teams();
    for (Block* pipe : engine::FindObjectsOfType<Block>()) {
        // Pipes of an unknown team are left alone, which also avoids the warning and empty palette
        // GetTeamColour would give.
        if (!pipe->AmIPipe() || pipe->AmIUniPipe() || !teams.Teams.contains(pipe->TeamNum)) continue;
        pipe->Tint(teams.GetTeamColour(pipe->TeamNum), true);
    }
}

void TeamInfrastructureManager::InitialiseStartingBlock(Block& block) {
    CreateEnergyGridAndTeamForBaseOrBlocks(block.TeamNum);
    // The call above has just ensured this team under the same registry check, so the subscript
    // finds it and doesn't add a default one.
    const Team* team = Refs::Ref ? &Refs::Ref->Teams().Teams[block.TeamNum] : nullptr;
    block.SpawnArt(block.WhatAmI);
    if (team) block.Tint(team->Color);
    Shop* indie = block.WhatAmI == Things::IndieShop ? block._Shop.get() : nullptr;
    if (indie) indie->CreateIndieHoles();  // its price slot, in the tint just given
    // A map facing read from a file is checked; without a valid one, blocks face away from their side.
    const bool mapFacing = block.FacingData && IsValidDirection(*block.FacingData);
    // Without a registry the block counts as being on the left and so faces right, as do blocks of
    // teams made from map data.
    const LeftRight side = team ? team->LeftOrRight : LeftRight::Left;
    block.SetFacing(mapFacing ? static_cast<Direction>(*block.FacingData)
                              : (side == LeftRight::Left ? Direction::Right : Direction::Left));
    block.SetEnabled(true);
    block.Init();
    if (indie) indie->SetupIndependant();
}
