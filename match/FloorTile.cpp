#include "match/FloorTile.h"

#include "arena/Block.h"
#include "engine/Renderer.h"
#include "engine/RendererFigures.h"
#include "engine/Transform.h"
#include "match/StepOnDo.h"

namespace FloorTile {

engine::GameObject& Floor(const std::string& name, Coord cell, engine::Color colour, engine::Transform* parent) {
    engine::GameObject* object = engine::CreateGameObject(name, parent);
    object->transform().SetPosition(cell.ToVec3(0));
    auto* floor = object->AddComponent<engine::SpriteRenderer>();
    floor->sprite = "Square";
    floor->color = colour;
    // Over the room's floor, under whoever stands on it.
    floor->sortingOrder = 1;
    return *object;
}

engine::GameObject& Lay(const std::string& name, Coord cell, engine::Color colour, engine::Transform* parent) {
    engine::GameObject* object = &Floor(name, cell, colour, parent);
    object->SetActive(false);
    auto* block = object->AddComponent<Block>();
    // Only a cell for the trigger: it joins no grid, so players walk onto it.
    block->SpawnArtOnAwake = false;
    block->NoArt = true;
    block->Position = cell;
    object->AddComponent<StepOnDo>()->_Block = block;
    return *object;
}

void Label(engine::GameObject& tile, const std::string& text) {
    engine::GameObject* word = engine::CreateGameObject("Label", &tile.transform());
    // In the middle of the cell above: clear of the corners of the build cursor's bracket on that
    // cell and on its neighbours, however far a long word reaches beside it.
    word->transform().SetLocalPosition({0, 1, 0});
    auto* mesh = word->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->anchor = engine::TextAnchor::MiddleCenter;
    mesh->fontSize = 35;
    mesh->characterSize = 0.1f;
    mesh->sortingLayerName = "ontop";
}

StepOnDo& TriggerOf(engine::GameObject& tile) { return *tile.GetComponent<StepOnDo>(); }

}  // namespace FloorTile
