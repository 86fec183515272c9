#pragma once
// The map editor as the other subsystems reach it (core/services/EditorServices.h): building maps
// into elements for the editor and the lobby's preview, opening maps in the editor, and the
// play-test's visits to the menu scene. Installing it registers the scene and its templates.

#include "core/services/EditorServices.h"

class EditorService : public EditorServices {
public:
    static void Install();

    void LoadMapElements(MapData& mapdata, int purpose) override;
    bool LoadMapButtonExists() const override;
    void LoadThisMap(MapData& customMapData) override;
    void MenuSceneLoadedForTest() override;
    void MenuSceneLoaded() override;
    bool PlayTestRunning() const override;
    void BackToEditor() override;
    void EndPlayTest() override;
    void DestroyLobbyPreview() override;
};
