#pragma once
// The arena's record of which player numbers play for which team, one energy network per team, and
// the blocks the map placed, which it initialises at the end of the set-up. Map things of a team
// without players become neutral through ShouldIBeMadeNeutral.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"

class Block;
class EnergyGrids;

class TeamInfrastructureManager : public engine::Component {
public:
    // The arena's manager, set when it wakes; null outside an arena.
    static inline engine::Handle<TeamInfrastructureManager> Instance;

    engine::OrderedMap<int, std::vector<int>> TeamMembers;  // team -> player numbers, in record order
    engine::OrderedMap<int, engine::Handle<::EnergyGrids>> EnergyGrids;
    std::vector<engine::Handle<Block>> PrePlacedBlocks;  // filled by the map loader

    // First step of the arena set-up: every record's player under its team, then an energy
    // network for each of those teams. Takes the match's player records (or pointers to them).
    template <class Records>
    void AddTeamMembers(const Records& pinfos) {
        for (const auto& pinfo : pinfos) AddTeamMember(RecordOf(pinfo).PlayerNum, RecordOf(pinfo).TeamNum);
        for (const auto& entry : TeamMembers) AddEnergyGridsFor(entry.first);
    }
    // A number already listed for the team is skipped.
    void AddTeamMember(int playernum, int teamnum);

    // A playing team (below 1000) that has no players in this match.
    bool ShouldIBeMadeNeutral(int team) const;
    bool AreThereAnyTeamMembersOnMyTeam(int team) const;
    ::EnergyGrids* GetMyTeamsEnergyGrid(int teamnum) const;
    // The energy network of the player's team; null for a player of no team.
    ::EnergyGrids* GetMyEnergyGrid(int playernum) const;
    // The team's first player number; 1000 (neutral) for a team without players.
    int GetTeamCaptain(int teamnum) const;
    // The owner of a map block or pipe: the captain of a playing team, the number itself for 1000 and up.
    int GetPlayerNumFromTeamNum(int teamnum) const;
    void CreateEnergyGridAndTeamForBaseOrBlocks(int teamnum);
    // Last team step of the set-up: every map block gets its team, art, colour and facing, and is
    // initialised; an independent shop also gets its price slot and shows its ware.
    void InitialiseAllStartingBlocks();
    // Map pipes are made before their teams: each team pipe takes its team's colour here.
    void TintTeamPipes();

protected:
    void Awake() override { Instance = this; }

private:
    template <class R>
    static const auto& RecordOf(const R& record) {
        if constexpr (requires { *record; })
            return *record;
        else
            return record;
    }
    void AddEnergyGridsFor(int teamnum);
    void InitialiseStartingBlock(Block& block);
};
