/*
 * Generates a fresh procedural map on a key press and reloads the active scene with it. Update
 * watches the key and calls Regenerate, which writes the map into the current match before the
 * reload.
 */
#include "match/TestPCG.h"

#include <cstdlib>
#include <string_view>

#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "match/GameMaster.h"

bool testPCG::Wanted() {
    const char* setting = std::getenv("BEAMFIELD_DEV_KEYS");
    // Only the exact text "1" counts; an unset variable or "true" gives false.
    return setting && std::string_view(setting) == "1";
}

MapGenerationOptions testPCG::Options() const {
    MapGenerationOptions options;
    options.symmetryX = symX;
    options.symmetryY = symY;
    options.randomNodes = Nodes;
    options.homenodesPerPlayer = Homenodes;
    options.homenodedistance = HomenodesDistance;
    options.supernodes = SuperNodes;
    options.ultranodes = UltraNodes;
    options.walls = Walls;
    options.superwalls = SuperWalls;
    return options;
}

void testPCG::Regenerate() {
    GameMaster* gm = GameMaster::Current();
    if (!gm || !gm->_Match || !gm->_Match->Map) return;
    // A reference, so the changes below reach the match's own choice and not a copy that would be
    // lost on the reload.
    MatchMapData& choice = *gm->_Match->Map;
    MapGenerationOptions options = Options();
    choice.MapData = MapGenerator::GenerateMap(options);
    // A built-in type would have the loader put its own map back in place of the new one.
    choice.MapType = DefaultMapType::Procedural;
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

void testPCG::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::G)) Regenerate();
}
