#pragma once
// An independent shop that the map places, with its facing and its ware (list Shops of a map).

#include "arena/ShopWares.h"
#include "maps/MapBlockFacing.h"

class MapBlockShop : public MapBlockFacing {
public:
    ShopWares W = ShopWares::Wall;

    MapBlockShop() = default;
    explicit MapBlockShop(const engine::Vector3& position) : MapBlockFacing(position) {}
    MapBlockShop(Coord position, Things whatami) : MapBlockFacing(position, whatami) {}
};
