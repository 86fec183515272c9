#pragma once
// All teams of the arena, in the order they were made: the players' teams as the players are set
// up, then the neutral (1000) and universal (1001) teams, then teams made for the map's bases,
// zones and blocks. The registry holds one (Refs::Ref->Teams()) and makes a new one every scene.

#include <optional>

#include "arena/Team.h"
#include "core/services/ColourPalette.h"
#include "engine/OrderedMap.h"

class ArenaPlayer;

class TeamsManager {
public:
    engine::OrderedMap<int, Team> Teams;

    // A player's set-up: makes its team when missing, then adds it as a member.
    void TeamMemberAdded(ArenaPlayer& playa);
    Team& NewTeam(ArenaPlayer& playa);
    void AddNeutralTeams();
    // A team for map data: the editor's colour rule, on the left side.
    void CreateTeamIfNotAlreadyCreated(int teamnum);

    // Palette 11 for the neutral team, else the palette of the team's colour; an empty palette (and a
    // warning) for a team that does not exist.
    ColourPalette GetTeamColour(int teamnum) const;
    // 0 when the team is missing or has no members.
    int GetFirstPlayerNumFromThisTeam(int team) const;
    bool IsThisTeamRemote(int team) const;

    // The team's last base died: every member dies.
    void AllThisTeamsBasesAreDead(int team);
    // After a player is marked dead: when the whole team is dead its zones end and, by the game
    // options, its blocks explode.
    void PlayerDied(ArenaPlayer& playa);
    void TeamDead(Team& team);

    // The only team with a living member (a map test decides first); none while several or none live.
    std::optional<int> GetWinningTeam() const;
    // When every team is dead, the first team made (0 with no teams at all).
    std::optional<int> IsMapTestOver() const;

private:
    const Team* Find(int teamnum) const;
};
