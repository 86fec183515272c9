#include "maps/MapTemplates.h"

#include "engine/Renderer.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/Volume.h"

namespace {

// A unit quad: the volume's scale makes it the rectangle, whose outer corners (bottom-left,
// bottom-right, top-right, top-left) frame the camera.
void BuildVolume(engine::GameObject& root) {
    auto* floor = root.AddComponent<engine::MeshRenderer>();
    floor->mesh = "VolumeFloor";
    auto* volume = root.AddComponent<Volume>();
    volume->Mren = floor;
    volume->_Corners = root.AddComponent<Corners>();

    engine::GameObject* borderParent = engine::CreateGameObject("BorderParent", &root.transform());
    engine::GameObject* border = engine::CreateGameObject("Border", &borderParent->transform());
    // The border art is drawn for a 15 x 11 volume, a frame of the same width round every side;
    // ScaleBorder keeps that width at every other size, the 1 x 1 exit cell included.
    border->transform().SetLocalScale({1 / Volume::XtheRest, 1 / Volume::YtheRest, 1});
    auto* borderMesh = border->AddComponent<engine::MeshRenderer>();
    borderMesh->mesh = "VolumeBorder";
    volume->BorderParent = borderParent;
    volume->Border = borderMesh;

    volume->_Corners->TheCorners = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
}

}  // namespace

void MapTemplates::Register() {
    engine::Templates::Register("Volume", BuildVolume);
}
