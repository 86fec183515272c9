#pragma once
// The scene "MapEditor": the camera over the editing area and its background grid, the tool
// palette down the left, the command buttons along the bottom, the info box on the right, and the
// map list and options panel the buttons open.

struct MapEditorScene {
    MapEditorScene() = delete;

    static void Register();
    static void Build();
};
