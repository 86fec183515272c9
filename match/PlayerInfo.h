#pragma once
// A player's record for one match: number, team, side, who drives it, looks and spawn cell. The
// match keeps the records for all its rounds; each spawned Player shares its own.

#include <memory>
#include <string>
#include <vector>

#include "core/Coord.h"
#include "core/Direction.h"
#include "core/PlayerAppearance.h"
#include "core/services/AIPersonalities.h"

enum class LocalOrRemote : int { Local = 0, Remote = 1 };

class PlayerInfo {
public:
    std::string Name;
    LocalOrRemote _LocalOrRemote = LocalOrRemote::Local;
    LeftRight LeftOrRight = LeftRight::Left;  // the side this device shows the player on
    bool OnMirroredSide = false;              // the seat is on the right half of the lobby's layout
    int TeamNum = 0;
    bool OnMyTeam = false;
    int PlayerNum = 1;
    int HomeBaseID = 0;
    PlayerAppearance Appearance;
    bool Dummy = false;        // a placeholder opponent, parked out of play
    bool ProperDummy = false;  // never registered for input
    bool AI = false;
    std::shared_ptr<AIPersonality> _AIPersonality;
    Coord SpawnPos = Coord::Null;  // Null: no seat assigned

    // Takes the personality and its name; callers set AI themselves.
    void AddAIPersonality(AIPersonas AIpersona);

    // The seat, mirrored about x = 8 when asked; without a seat the side's default cell, never mirrored.
    Coord GetSpawnPos(bool mirror) const;
    bool IsRemote() const { return _LocalOrRemote == LocalOrRemote::Remote; }
};

// A match's records, shared with the players spawned from them.
using PlayerInfos = std::vector<std::shared_ptr<PlayerInfo>>;
