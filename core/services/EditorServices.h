#pragma once
// What the maps ask of the map editor: building a map's editor elements (for the editor and for
// the lobby's preview), opening a map in the editor, and the editor's colour rule for teams that
// come from map data. The editor installs the real service; the defaults build nothing.

#include "core/services/Service.h"

class MapData;

enum class MapEditorToolMode : int {
    Select = 0,
    Volume = 1,
    Base = 2,
    BGGrid = 3,
    Block = 4,
    Pipe = 5,
    PowerNode = 6,
    Copy = 7,
    SpawnZone = 8,
    ExclusionZone = 9,
    Trigger = 10,
};

class EditorServices {
public:
    virtual ~EditorServices() = default;

    // purpose is a PurposeForLoadMap value other than Game.
    virtual void LoadMapElements(MapData& mapdata, int purpose) { (void)mapdata, (void)purpose; }
    // The editor's load button is in the scene: a map chosen from a list goes to the editor.
    virtual bool LoadMapButtonExists() const { return false; }
    // Opens the map editor scene with the map.
    virtual void LoadThisMap(MapData& customMapData) { (void)customMapData; }
    // The menu scene has loaded for the editor's play-test: start what the play-test asked for.
    // The map goes to the lobby (Online().OpenLobbyAsHost(), then LobbyMapSelected with the map)
    // when this device opens one; without a lobby it is played at once, as a lobby's launch would.
    virtual void MenuSceneLoadedForTest() {}
    // The menu scene has loaded (after a play-test its menus offer the way back to the editor).
    virtual void MenuSceneLoaded() {}
    // A play-test is running: its map waits for the way back (the lobby shows the return button
    // and hides its save-as button).
    virtual bool PlayTestRunning() const { return false; }
    // The way back: the editor opens again with the tested map, its options and its name.
    virtual void BackToEditor() {}
    // The lobby's own back button: the play-test is over and the way back goes.
    virtual void EndPlayTest() {}
    // Takes the lobby's map preview away, with whatever stands on it.
    virtual void DestroyLobbyPreview() {}
};

inline EditorServices& Editor() {
    return Service<EditorServices>::Get();
}

struct FakeTeamColours {
    FakeTeamColours() = delete;

    // The palette of a team made from map data: RoundToInt(Repeat(teamnum - 1, palettes - 1)),
    // palettes being the number of player palettes (0 when there are fewer than two).
    static int GetFakeTeamColor(int teamnum, int playerPaletteCount);
};
