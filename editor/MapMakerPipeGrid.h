#pragma once
// Which cells hold a registered editor pipe and which hold a base's energy connection, so pipes
// link to their neighbours and bases as they are placed, moved and removed. One per scene that
// builds editor elements (the editor, the lobby's preview).

#include <unordered_map>

#include "core/Coord.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class MapMakerSegmentPipe;

class MapMakerPipeGrid : public engine::Component {
public:
    inline static engine::Handle<MapMakerPipeGrid> Instance;

    std::unordered_map<Coord, int> Bases;
    std::unordered_map<Coord, engine::Handle<MapMakerSegmentPipe>> Pipes;

    // The registered pipe in the cell, or null.
    static MapMakerSegmentPipe* PipeAt(Coord cell);
    static const int* BaseTeamAt(Coord cell);

protected:
    void OnEnable() override { Instance = this; }
};
