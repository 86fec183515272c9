#pragma once
// Builds a map record into editor elements under a fresh map parent, for the editor (then framed
// by the main camera) and for the lobby's preview (its spawn squares are the seats). Records come
// through the map readers, which bound their sizes and counts before anything is built.

class MapData;

struct LoadMapMapMaker {
    LoadMapMapMaker() = delete;

    // purpose: a PurposeForLoadMap value, Lobby or Editor.
    static void LoadMap(const MapData& mapdata, int purpose);
};
