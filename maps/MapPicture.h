#pragma once
// A small top-down picture of a map record as the arena shows it: the floor of its volumes, the
// pipes and bases in their teams' colours, fuel nodes by power and blocks by kind (a block hides
// the node it stands on). It frames the default arena with the pipes around it (x -2 to 18,
// y -1 to 11) at the width-to-height ratio of the map previews; what lies outside is left out.

#include "core/Coord.h"
#include "engine/Pictures.h"
#include "maps/MapData.h"

struct MapPicture {
    MapPicture() = delete;

    static constexpr int CellPixels = 8;
    static constexpr Coord FirstCell{-2, -1};
    static constexpr Coord Cells{21, 13};
    static constexpr int Width = 2 * Cells.y * CellPixels;
    static constexpr int Height = Cells.y * CellPixels;

    static constexpr engine::Color32 Background{10, 12, 24};
    static constexpr engine::Color32 Floor{30, 38, 62};
    static constexpr engine::Color32 FuelNode{120, 235, 90};
    static constexpr engine::Color32 SuperFuelNode{255, 190, 40};
    static constexpr engine::Color32 MegaFuelNode{255, 70, 150};
    static constexpr engine::Color32 Wall{165, 168, 180};
    static constexpr engine::Color32 WeakWall{150, 105, 60};
    static constexpr engine::Color32 SuperWall{130, 95, 215};
    static constexpr engine::Color32 OtherBlock{210, 210, 210};

    static engine::StoredPicture Draw(const MapData& map);
    // The colour of a base or pipe of the team: the two sides, else grey.
    static engine::Color32 TeamColour(int team);
    // The pixel at the middle of a cell (column from the left, row from the bottom).
    static Coord CentrePixel(Coord cell);
};
