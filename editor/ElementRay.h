#pragma once
// The editor's ray into the scene at one cell: of the elements whose collider covers the cell, the
// one in the nearest layer, and of those the newest (a painted element is hit first from the frame
// it is made). The background grid lies behind everything.

#include "core/Coord.h"

class MapMakerElement;

struct ElementRay {
    ElementRay() = delete;

    // Null when nothing covers the cell.
    static MapMakerElement* FirstHit(Coord cell);
};
