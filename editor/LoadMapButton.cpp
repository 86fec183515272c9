/*
 * Carries a chosen map across a scene change: LoadMapStatic parks the record in a static pointer
 * and loads the map-maker scene, where Start takes it out and builds it. The list of maps is made
 * anew each time it opens, and clicking an entry leads back to LoadMapStatic.
 */
#include "editor/LoadMapButton.h"

#include "core/Constants.h"
#include "editor/EditorMaps.h"
#include "editor/EditorUI.h"
#include "editor/GameOptionsButton.h"
#include "editor/SaveMapButton.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "maps/MapData.h"
#include "maps/MapLoader.h"
#include "match/SpecialMatchType.h"

namespace {

// A camera framed at orthographic size 10 ends at 13.
constexpr float kRoomForTheTools = 1.3f;

}  // namespace

void LoadMapButton::LoadMapStatic(std::shared_ptr<MapData> customMapData) {
    MapToLoad = std::move(customMapData);
    engine::SceneManager::LoadScene(Constants::SceneName_MapMaker);
}

void LoadMapButton::Start() {
    // The exchange empties MapToLoad while reading it, so a later start of the scene with no map
    // chosen builds nothing.
    if (std::shared_ptr<MapData> map = std::exchange(MapToLoad, nullptr)) {
        // The loader builds the elements through the editor's builder, from a copy: the record
        // handed over stays as it was.
        auto copy = std::make_shared<MapData>(*map);
        MapLoader::LoadMap(DefaultMapType::Custom, copy, PurposeForLoadMap::Editor, false, SpecialMatchType::Online);
        // Framed on the map, the camera stands back so the palette and the buttons leave it whole.
        if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize *= kRoomForTheTools;
        if (GameOptionsButton* options = GameOptionsButton::Instance.get()) options->GameOptionsData = map->GameOptions;
        if (SaveMapButton* save = _SaveMapButton.get()) save->MapName = map->Name;
    }
}

void LoadMapButton::LoadMapButtonPressed() {
    loadMapVisible = !loadMapVisible;
    engine::GameObject* list = Populator.get();
    if (!list) return;
    if (loadMapVisible) FillList();
    list->SetActive(loadMapVisible);
}

void LoadMapButton::FillList() {
    engine::GameObject* list = Populator.get();
    for (engine::Transform* entry : list->transform().children()) engine::Destroy(entry->gameObject());
    const engine::Vector3 top = list->transform().position() + engine::Vector3{0, 250, 0};
    int row = 0;
    for (EditorMaps::Listed& map : EditorMaps::All()) {
        // The first entry sits 250 above the list's position and each next one 30 lower, so the
        // third is at 190. Entries are 26 high, which leaves a gap of 4.
        const engine::Vector3 at{top.x, top.y - 30 * static_cast<float>(row++), 0};
        std::shared_ptr<MapData> record = map.map;
        // The handler captures its own shared pointer, so the record stays alive for as long as
        // the button can be clicked.
        engine::Button* button =
            EditorUI::TextButton("MapEntry", record ? map.name : map.name + " (broken)", at, {240, 26}, list, [record] {
                if (record) LoadMapStatic(record);
            });
        button->interactable = record != nullptr;
    }
}
