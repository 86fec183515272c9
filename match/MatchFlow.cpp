/*
 * Wires the match layer into the persistent object, the template registry, the map loader and the
 * arena's service slot. The launcher itself is only described here; it comes into being when the
 * persistent template's part runs.
 */
#include "match/MatchFlow.h"

#include "arena/ArenaTemplates.h"
#include "core/PersistentObject.h"
#include "core/References.h"
#include "maps/MapLoader.h"
#include "maps/MapTemplates.h"
#include "match/ArenaScene.h"
#include "match/GameMaster.h"
#include "match/DemoModeReplayer.h"
#include "match/MatchArenaServices.h"
#include "match/MatchTemplates.h"
#include "match/TrailerCaptions.h"
#include "match/ViewReplays.h"

namespace {

// One cell per player of the current match, in player order; empty when no match is set.
std::vector<Coord> CurrentMatchSpawnCells(bool mirror) {
    std::vector<Coord> cells;
    if (const GameMaster* gm = GameMaster::Current(); gm && gm->_Match) {
        for (const auto& pinfo : gm->_Match->Players) cells.push_back(pinfo->GetSpawnPos(mirror));
    }
    return cells;
}

}  // namespace

void MatchFlow::Register() {
    static bool launcherAdded = false;
    // AddPart is called once per process, so a repeated Register does not hand over a second
    // launcher part.
    if (!launcherAdded) {
        PersistentTemplate::AddPart(
            [](engine::GameObject& root, References& registry) {
                registry.GM = root.AddComponent<GameMaster>();
                root.AddComponent<DemoModeReplayer>();
            });
        launcherAdded = true;
    }
    ArenaTemplates::Register();
    MapTemplates::Register();
    MatchTemplates::Register();
    ArenaScene::Register();
    TrailerVideoCaptionsMaker::RegisterScene();
    MapLoader::CurrentMatchSpawnCells = CurrentMatchSpawnCells;
    Service<ArenaMatchServices>::Install(std::make_unique<MatchArenaServices>());
}
