/*
 * Opens the map editor scene on an optional map, and can play it headless for a number of frames.
 * RunHeadlessEditor starts a HeadlessGame, has OpenEditor find the map and load the scene, plays
 * the frames, and then prints either the JSON report or a summary. The map is passed through the
 * static LoadMapButton::MapToLoad, which is set before the scene loads.
 */
#include "app/game/EditorRun.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "app/game/HeadlessStart.h"
#include "app/game/MapChoice.h"
#include "core/Constants.h"
#include "editor/BackgroundSaves.h"
#include "editor/EditorMaps.h"
#include "editor/EditorReport.h"
#include "editor/LoadMapButton.h"
#include "editor/MapMakerElement.h"
#include "editor/MapMakinMouseControls.h"
#include "editor/EditorEnums.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "maps/MapData.h"

namespace {

// The record a map name opens in the editor: a built-in type's as it is played, a resource or
// custom map's, or a map file's.
std::shared_ptr<MapData> RecordNamed(const std::string& name, std::string& error) {
    const std::optional<MapChoice> choice = MapChoice::Named(name, error);
    if (!choice) return nullptr;
    // A choice that carries its own record wins; otherwise the name is looked up among the
    // editor's maps, and one without a record in either place gets the error below.
    if (choice->record) return choice->record;
    if (std::shared_ptr<MapData> builtIn = EditorMaps::Named(name)) return builtIn;
    error = "the editor opens a map: a built-in map type, a resource or custom map, or a map file";
    return nullptr;
}

}  // namespace

bool OpenEditor(const std::string& map, std::string& error) {
    std::shared_ptr<MapData> record;
    if (!map.empty() && !(record = RecordNamed(map, error))) return false;
    // Assigned even when no map was named, so that a null record replaces whatever an earlier call
    // left here.
    LoadMapButton::MapToLoad = record;
    engine::World* world = engine::World::Current();
    if (world) world->LoadSceneNow(Constants::SceneName_MapMaker);
    return world != nullptr;
}

bool RunHeadlessEditor(const EditorRun& run, std::string& error, PictureTaker takePicture) {
    const bool picture = !run.screenshot.empty();
    HeadlessGame game(run.seed, picture);
    // The first step to fail stops the chain, so a later step cannot overwrite its reason in
    // error.
    if (!game.ReadScript(run.script, error) || !game.Begin(error) || !OpenEditor(run.map, error)) return false;
    const bool played = picture ? game.PlayIntoPicture(takePicture, run.frames, run.screenshot, error)
                                : game.Play(run.frames, error);
    if (!played) return false;
    BackgroundSaves::Finish();  // the run ends once its saves are on the disk, each told
    const engine::World& world = game.World();
    if (run.report) {
        std::printf("%s\n", EditorReport::Json().c_str());
    } else {
        const MapMakinMouseControls* mouse = MapMakinMouseControls::Instance.get();
        const std::vector<MapMakerElement*> all = MapMakerElement::All();
        // BGGrid elements are in All() too and would inflate the count.
        const auto elements = std::count_if(all.begin(), all.end(), [](const MapMakerElement* e) {
            return e->WhatAmI != MapEditorToolMode::BGGrid;
        });
        std::printf("beamfield: scene %s, %d frames, %td elements, tool %s\n", world.activeScene().c_str(),
                    engine::Time::frameCount(), elements,
                    EditorConversions::ToolName(mouse ? mouse->CurrentTool : MapEditorToolMode::Select));
    }
    return true;
}
