#pragma once
// A floor tile of the walkable rooms as a room lays it: an object on the cell with its trigger
// (StepOnDo), its own grid block and a coloured square under the players, and an optional word
// beside it. The object comes back inactive, so that the component owning the tile can be added
// and set up before it wakes and binds the trigger; the caller activates it.

#include <string>

#include "core/Coord.h"
#include "engine/Mathf.h"
#include "engine/GameObject.h"
#include "engine/World.h"

class StepOnDo;

namespace FloorTile {

// A coloured square on the cell, under the players: floor art only.
engine::GameObject& Floor(const std::string& name, Coord cell, engine::Color colour, engine::Transform* parent = nullptr);
engine::GameObject& Lay(const std::string& name, Coord cell, engine::Color colour, engine::Transform* parent = nullptr);
// A word centred on the cell above the tile, over the floor and the players.
void Label(engine::GameObject& tile, const std::string& text);
StepOnDo& TriggerOf(engine::GameObject& tile);

}  // namespace FloorTile
