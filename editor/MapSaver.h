#pragma once
// Turns everything placed in the editor into one map record: every position moved so that the
// lowest cell of the volumes' union is (0, 0), sides taken about its middle column, editor teams
// 0 and -1 written as 1000 and 1001. Saving, the play-test and the report use it; it changes
// nothing in the scene.

#include <memory>
#include <optional>

#include "core/CoordRect.h"

class MapData;

struct MapSaver {
    MapSaver() = delete;

    static std::shared_ptr<MapData> CurrentLevelToMapData();
    // The smallest rectangle holding every volume; none without volumes.
    static std::optional<CoordRect> GetBoundingCoordRect();
    // The union's lowest x plus half its width, the half rounded toward zero.
    static int XmidPoint(const CoordRect& bounds);
};
