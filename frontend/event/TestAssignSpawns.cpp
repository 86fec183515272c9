/*
 * Runs AssignSpawnPosition::Assign on blank records and makes the positions it gives them visible
 * in the scene.
 */
#include "frontend/event/TestAssignSpawns.h"

#include <vector>

#include "core/Coord.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "match/AssignSpawnPosition.h"
#include "match/PlayerMatchData.h"

void TestAssignSpawns::Start() {
    const Coord forward{1, 0};
    const Coord start(transform().position());
    // A negative count becomes 0, since converted to size_t it would ask for an enormous vector.
    std::vector<PlayerMatchData> players(static_cast<std::size_t>(numberToTest > 0 ? numberToTest : 0));
    AssignSpawnPosition::Assign(players, start + forward * 2, forward);
    for (const PlayerMatchData& player : players) engine::Instantiate(CirclePrefab, player.SpawnPos.ToVec3(0), {});
}
