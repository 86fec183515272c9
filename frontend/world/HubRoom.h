#pragma once
// The hub: a walkable room on the arena grid where player 1 walks, with the keys or a pad, to a
// doorway (a local match, the online search with its practice arena, the tutorial), onto a row of
// colour tiles (the player's colour, kept as the menus' looks when the room closes), along the
// volume row, or into the lift back to the menus. Loading the scene makes the room's match (one
// player, no count-in) and builds the arena around it.

#include <memory>
#include <string>

#include "engine/Component.h"

class MapData;

// The room's own object: once the arena has set itself up it lays the tiles out.
class HubRoom : public engine::Component {
public:
    static inline const std::string SceneName = "Room_Hub";

    // The room's cells, from the left: what each tile does is laid out in HubRoom.cpp.
    static constexpr int Colours = 8;     // palettes 0 to 7, one tile each
    static constexpr int VolumeSteps = 7;  // silence, then -30 dB up to full volume

    static void Register();
    // The room's floor: the practice room's walls and base, with no fuel nodes or weak walls.
    static std::shared_ptr<MapData> Map();

protected:
    void OnEnable() override;

private:
    static void Build();
    void LayOut();
    bool laidOut_ = false;
};
