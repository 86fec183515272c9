#pragma once
// Which map a match plays, and what a map is being loaded for. Stored and sent as these integers.

enum class DefaultMapType : int {
    Arena = 0,
    ArenaWithWall = 1,
    ArenaBomberman = 2,
    ArenaMineCraft = 3,
    ArenaCentreNodes = 4,
    ArenaDiagonal = 5,
    ArenaSidewar = 6,
    ArenaSuper = 7,
    Random = 8,      // a random built-in map each round
    Procedural = 9,  // a generated map
    Custom = 10,     // a map given as data (editor, file, resource, tutorial)
};

constexpr bool IsValidDefaultMapType(int value) {
    return value >= 0 && value <= 10;
}

enum class PurposeForLoadMap : int {
    Game = 0,    // build the arena for play
    Lobby = 1,   // show the map in the lobby's preview
    Editor = 2,  // open the map in the editor
};
