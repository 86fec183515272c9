/*
 * Forwards the service's calls to the editor's own classes and holds no state itself: its answers
 * come from their static members.
 */
#include "editor/EditorService.h"

#include <memory>

#include "editor/EditorTemplates.h"
#include "editor/LoadMapButton.h"
#include "editor/LoadMapMapMaker.h"
#include "editor/LobbyMapParent.h"
#include "editor/MapEditorScene.h"
#include "editor/PlayTest.h"
#include "maps/MapData.h"

void EditorService::Install() {
    // Templates and scene go in first, so whoever reaches the service finds them registered.
    EditorTemplates::Register();
    MapEditorScene::Register();
    Service<EditorServices>::Install(std::make_unique<EditorService>());
}

void EditorService::LoadMapElements(MapData& mapdata, int purpose) {
    LoadMapMapMaker::LoadMap(mapdata, purpose);
}

bool EditorService::LoadMapButtonExists() const {
    return LoadMapButton::Instance != nullptr;
}

void EditorService::LoadThisMap(MapData& customMapData) {
    // A copy, so the caller's object need not outlive the call.
    LoadMapButton::LoadMapStatic(std::make_shared<MapData>(customMapData));
}

void EditorService::MenuSceneLoadedForTest() {
    TestMapButton::MenuSceneLoaded();
}

void EditorService::MenuSceneLoaded() {
    BackToEditorButton::MenuSceneLoaded();
}

bool EditorService::PlayTestRunning() const {
    // The stored test map is itself the sign that a test is running.
    return BackToEditorButton::TestMap != nullptr;
}

void EditorService::BackToEditor() {
    BackToEditorButton::ButtonHit();
}

void EditorService::EndPlayTest() {
    BackToEditorButton::PlayTestOver();
}

void EditorService::DestroyLobbyPreview() { LobbyMapParent::DestroyMe(); }
