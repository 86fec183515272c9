/*
 * Builds the gamepad test scene in code. Register stores two display templates and the scene
 * builder by name; loading the scene runs Build, which creates the camera, the manager with its
 * helper components, the trigger display and the two stick tests. The manager later instantiates
 * the other template by name for the joysticks it finds, so Register has to run before the scene
 * is loaded.
 */
#include "input/dev/PadTestScene.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "input/dev/MouseCursors.h"
#include "input/dev/PadTestDisplays.h"
#include "match/TestPCG.h"

namespace {

using engine::GameObject;

constexpr const char* TriggersDisplay = "PadTriggersDisplay";

// Position and size are local to parent; with a null parent they are world values.
GameObject& Marker(GameObject* parent, const char* name, engine::Vector3 at, float size, engine::Color colour) {
    GameObject* object = engine::CreateGameObject(name, parent ? &parent->transform() : nullptr);
    object->transform().SetLocalPosition(at);
    object->transform().SetLocalScale({size, size, 1});
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = "Disc";
    sprite->color = colour;
    return *object;
}

// Shared by both templates: Display must be TestGamepadAxes or derive from it, since its handles
// are filled in here.
template <class Display>
void BuildDisplay(GameObject& root) {
    auto* axes = root.AddComponent<Display>();
    Marker(&root, "Range", {}, 2, engine::Color(1, 1, 1, 0.15f));
    // One unit from the centre, so on an unscaled root Start measures a distance of 1 and a full
    // push moves the dot onto this marker.
    axes->AxisEnd = &Marker(&root, "AxisEnd", {1, 0, 0}, 0.1f, engine::Color(1, 1, 1, 0.5f));
    axes->Dot = &Marker(&root, "Dot", {}, 0.3f, engine::Color(0.4f, 0.9f, 1, 1));
    GameObject* label = engine::CreateGameObject("Name", &root.transform());
    label->transform().SetLocalPosition({1.4f, 0.3f, 0});
    auto* text = label->AddComponent<engine::TextMesh>();
    text->characterSize = 0.05f;
    axes->Name = text;
    // Until the scene hands it a joystick.
    axes->SetEnabled(false);
}

void Build() {
    GameObject* camera = engine::CreateGameObject("Main Camera");
    camera->transform().SetPosition({4, -3, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = 5;
    GameObject* manager = engine::CreateGameObject("TestGamePadsSceneMan");
    auto* scene = manager->AddComponent<TestGamePadsSceneMan>();
    scene->AxesPrefab = PadTestScene::AxesDisplay;
    // These two markers have alpha 0 and serve as positions: the manager reads a start at the
    // origin and a spacing of 2.5 units downwards.
    scene->FirstAxis = &Marker(nullptr, "FirstAxis", {0, 0, 0}, 0.05f, engine::Color(1, 1, 1, 0));
    scene->SecondAxis = &Marker(nullptr, "SecondAxis", {0, -2.5f, 0}, 0.05f, engine::Color(1, 1, 1, 0));
    manager->AddComponent<TestGamepads>();
    manager->AddComponent<TestPadLibrary>();
    // Pads only here: the cursor would sit over the displays.
    manager->AddComponent<NoMouseCursor>();
    // The manager does not spawn this display, so Init is called here to enable it.
    if (GameObject* triggers = engine::Instantiate(TriggersDisplay, {9, 0, 0}, {}))
        triggers->GetComponent<TestGamepadTriggers>()->Init(1, "Triggers");
    GameObject* circle = engine::CreateGameObject("SquareToCircle");
    circle->transform().SetPosition({9, -3, 0});
    auto* square = circle->AddComponent<GamePadSquareToCircleTest>();
    square->Rawinput = &Marker(circle, "Raw", {}, 0.2f, engine::Color(1, 0.5f, 0.2f, 1));
    square->Processed = &Marker(circle, "Processed", {}, 0.2f, engine::Color(0.3f, 1, 0.4f, 1));
    GameObject* snap = engine::CreateGameObject("SnapAngle");
    snap->transform().SetPosition({9, -6, 0});
    auto* angle = snap->AddComponent<SnapAngleTest>();
    angle->Rawinput = &Marker(snap, "Raw", {}, 0.2f, engine::Color(1, 0.5f, 0.2f, 1));
    angle->Processed = &Marker(snap, "Processed", {}, 0.2f, engine::Color(0.3f, 1, 0.4f, 1));
}

}  // namespace

void PadTestScene::Register() {
    engine::Templates::Register(AxesDisplay, BuildDisplay<TestGamepadAxes>);
    engine::Templates::Register(TriggersDisplay, BuildDisplay<TestGamepadTriggers>);
    engine::SceneManager::Register(Name, Build);
}

void PadTestScene::AddShortcut() {
    // The listener is created just when testPCG::Wanted() holds; otherwise no key check runs each
    // frame.
    if (testPCG::Wanted()) engine::CreateGameObject("EnterAssignControllers")->AddComponent<EnterAssignControllers>();
}
