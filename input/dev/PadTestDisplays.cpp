/*
 * Shows raw gamepad readings through scene objects, the debug line and the log.
 * TestGamePadsSceneMan rebuilds its displays on a timer, spawning one per named joystick and
 * handing it a number through Init; the display then moves its own dot from Reading every frame.
 * The two stick tests read the first pad and move a raw and a processed marker. TestPadLibrary and
 * SnapAngleTest both replace the same debug text, so the later one in a frame wins.
 */
#include "input/dev/PadTestDisplays.h"

#include <cstdio>

#include "core/Constants.h"
#include "core/Tools.h"
#include "core/services/FrontEndServices.h"
#include "core/services/StickInput.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "input/dev/PadTestScene.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

// Axis of the pad at that index in the gamepad list; 0 without it.
float PadAxis(int index, int axis) {
    const engine::Gamepad* pad = Input::GetGamepad(index);
    return pad ? pad->GetAxis(axis) : 0.0f;
}

// The target is in world coordinates, not relative to the object's parent.
void MoveKeepingDepth(const engine::Handle<engine::GameObject>& object, Vector2 to) {
    if (engine::GameObject* target = object.get()) {
        const float z = target->transform().position().z;
        target->transform().SetPosition({to.x, to.y, z});
    }
}

}  // namespace

void TestGamepadAxes::Init(int axisnum, const std::string& name) {
    // Displays are built disabled, so this call sets one going together with its joystick number.
    SetEnabled(true);
    MyJoyStickNum = axisnum;
    if (engine::TextMesh* label = Name.get()) label->text = name;
}

void TestGamepadAxes::Start() {
    // The scale from a reading to world units: with distance 1, a reading of (0.5, -1) puts the
    // dot half a unit right and one down. Without AxisEnd it keeps its value, 0 by default, and
    // the dot stays on the centre.
    if (const engine::GameObject* end = AxisEnd.get())
        distance = (end->transform().position() - transform().position()).magnitude();
}

void TestGamepadAxes::Update() {
    engine::GameObject* dot = Dot.get();
    if (!dot) return;
    const Vector2 reading = Reading();
    dot->transform().SetPosition(transform().position() + Vector3{reading.x * distance, reading.y * distance, 0});
}

Vector2 TestGamepadAxes::Reading() const {
    // The left stick of joystick MyJoyStickNum (the pad of that number among the joystick names).
    for (const engine::Gamepad& pad : Input::gamepads())
        if (pad.joystickNumber() == MyJoyStickNum) return {pad.GetAxis(0), pad.GetAxis(1)};
    return {};
}

// Reads by list index, so the number given to Init plays no part here.
Vector2 TestGamepadTriggers::Reading() const { return {PadAxis(0, 2), PadAxis(0, 3)}; }

void TestGamePadsSceneMan::Start() {
    const engine::GameObject* first = FirstAxis.get();
    const engine::GameObject* second = SecondAxis.get();
    // Must come before the routine starts, because SpawnAxis spaces the displays by Offset.
    if (first && second) Offset = second->transform().position() - first->transform().position();
    StartRoutine(Refresh());
}

engine::Routine TestGamePadsSceneMan::Refresh() {
    for (;;) {
        DisplayGamePadNames();
        // The wait follows the listing, so the first displays do not wait out an interval.
        co_await engine::WaitSeconds(Constants::CheckGamePadsInterval);
    }
}

void TestGamePadsSceneMan::Update() {
    if (Input::GetKeyDown(engine::KeyCode::Escape)) engine::SceneManager::LoadScene(Constants::SceneName_MainMenu);
}

void TestGamePadsSceneMan::DisplayGamePadNames() {
    for (const auto& display : SpawnedAxes)
        if (engine::GameObject* object = display.get()) engine::Destroy(object);
    SpawnedAxes.clear();
    const std::vector<std::string> names = Input::GetJoystickNames();
    // Joystick numbers start at 1 but the label shows the list index: names[0] becomes joystick 1
    // labelled "0 | ...". An empty name takes neither a display nor a slot.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (!names[i].empty()) SpawnAxis(static_cast<int>(i) + 1, std::to_string(i) + " | " + names[i] + "\n");
}

void TestGamePadsSceneMan::SpawnAxis(int joynum, const std::string& name) {
    const engine::GameObject* first = FirstAxis.get();
    // The slot is the number of displays so far: with an Offset of (0, -2.5, 0) the third sits 5
    // units below the first.
    const Vector3 at = (first ? first->transform().position() : Vector3{}) + Offset * static_cast<float>(SpawnedAxes.size());
    engine::GameObject* display = engine::Instantiate(AxesPrefab, at, {});
    // A failed spawn is not counted, so the next display takes its slot.
    if (!display) return;
    SpawnedAxes.emplace_back(display);
    if (auto* axes = display->GetComponent<TestGamepadAxes>()) axes->Init(joynum, name);
}

void TestGamepads::Start() {
    const std::vector<std::string> names = Input::GetJoystickNames();
    engine::Log::Info(std::to_string(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) engine::Log::Info(std::to_string(i) + " | " + names[i]);
}

void TestPadLibrary::Update() {
    FrontEnd().SetDebugText("");
    for (const engine::Gamepad& pad : Input::gamepads()) {
        char value[32];
        std::snprintf(value, sizeof value, "%.3f", static_cast<double>(pad.GetAxis(0)));
        FrontEnd().AppendDebugText(value);
    }
}

void GamePadSquareToCircleTest::Update() {
    const float x = PadAxis(0, 0), y = PadAxis(0, 1);
    MoveKeepingDepth(Rawinput, {x, y});
    MoveKeepingDepth(Processed, Tools::MapSquareToCircle(x, y));
}

SnapAngleTest::SnapAngleTest()
    : FourAngles(SnapVec::FourAngles.begin(), SnapVec::FourAngles.end()),
      EightAngles(SnapVec::EightAngles.begin(), SnapVec::EightAngles.end()) {}

void SnapAngleTest::Update() {
    MoveKeepingDepth(Rawinput, {PadAxis(0, 0), PadAxis(0, 1)});
    const engine::GameObject* raw = Rawinput.get();
    // Reads back the marker just moved rather than the pad; without a marker the stick counts as
    // zero.
    const Vector3 stick = raw ? raw->transform().position() : Vector3{};
    const float angle = Tools::SnapVecToAngle({stick.x, stick.y}, EightAngles);
    FrontEnd().SetDebugText(std::to_string(angle));
    MoveKeepingDepth(Processed, Tools::NormalVectorFromAngle(angle));
}

void EnterAssignControllers::Update() {
    if (Input::GetKeyDown(engine::KeyCode::C) && Input::GetKey(engine::KeyCode::LeftShift))
        engine::SceneManager::LoadScene(PadTestScene::Name);
}
