#pragma once
// Where the pointer is in the editor's world: one unit per cell, cell (x, y) centred on (x, y).

#include "core/Coord.h"
#include "engine/Mathf.h"

struct EditorPointer {
    EditorPointer() = delete;

    // The pointer's world position through the main camera (z 0); the screen point without one.
    static engine::Vector3 WorldPosition();
    static Coord Cell() { return Coord(WorldPosition()); }
    // Over a user-interface widget, where clicks and painting are ignored.
    static bool OverUI();
};
