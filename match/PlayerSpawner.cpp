/*
 * Puts a character into the arena for each match record and, once the whole group has been made,
 * lets the characters in the player table take their controls.
 */
#include "match/PlayerSpawner.h"

#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "match/Player.h"

void PlayerSpawner::SpawnPlayers(bool mirror, const PlayerInfos& playas) const {
    for (const auto& pinfo : playas) SpawnPlayer(pinfo, mirror);
    if (!Refs::Ref) return;
    // The outer loop goes round the table, so with players 1 and 2 the calls run 1, 2, 1, 2 and
    // nobody takes a second turn before the others have had their first.
    for (int pass = 0; pass < ControlPasses; ++pass) {
        for (const auto& [num, handle] : Refs::Ref->Players) {
            // An empty handle or an object that is no Player gives null here and is passed over.
            if (auto* player = dynamic_cast<Player*>(handle.get())) player->AssignControls();
        }
    }
}

Player* PlayerSpawner::SpawnPlayer(const std::shared_ptr<PlayerInfo>& pinfo, bool mirror) const {
    // Without a registry or its prefab table, the name a default-built Prefabs carries is used.
    const std::string& name = Refs::Ref && Refs::Ref->_Prefabs ? Refs::Ref->_Prefabs->Player : Prefabs().Player;
    const Coord cell = pinfo->GetSpawnPos(mirror);
    auto* player = engine::Instantiate<Player>(name, cell.ToVec3(0), engine::Vector3{});
    if (!player) {
        engine::Log::Error("No player could be made from the template " + name);
        return nullptr;
    }
    player->Initialise(pinfo);
    return player;
}
