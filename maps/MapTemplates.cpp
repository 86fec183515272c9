#include "maps/MapTemplates.h"

#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/Volume.h"

namespace {

// A unit quad: the volume's scale makes it the rectangle. The corner markers sit on its outer
// corners, bottom-left, bottom-right, top-right, top-left.
void BuildVolume(engine::GameObject& root) {
    auto* floor = root.AddComponent<engine::MeshRenderer>();
    floor->mesh = "VolumeFloor";
    auto* volume = root.AddComponent<Volume>();
    volume->Mren = floor;
    volume->_Corners = root.AddComponent<Corners>();

    engine::GameObject* borderParent = engine::CreateGameObject("BorderParent", &root.transform());
    engine::GameObject* border = engine::CreateGameObject("Border", &borderParent->transform());
    auto* borderMesh = border->AddComponent<engine::MeshRenderer>();
    borderMesh->mesh = "VolumeBorder";
    volume->BorderParent = borderParent;
    volume->Border = borderMesh;

    const engine::Vector3 corners[] = {
        {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    for (const engine::Vector3& at : corners) {
        engine::GameObject* marker = engine::CreateGameObject("Corner", &root.transform());
        marker->transform().SetLocalPosition(at);
        volume->_Corners->TheCorners.push_back(marker);
    }
}

}  // namespace

void MapTemplates::Register() {
    engine::Templates::Register("Volume", BuildVolume);
}
