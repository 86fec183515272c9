#pragma once
// Developer views of the gamepads: the pad test scene lists every joystick by name with a display
// of its left stick, and small components show the triggers, the stick mapped onto a circle, the
// snapped free-movement angle and the first axis of every pad on the debug line.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"
#include "engine/RendererFigures.h"

// One pad's display: the dot sits off the display's centre by the stick, a full push reaching
// AxisEnd.
class TestGamepadAxes : public engine::Component {
public:
    engine::Handle<engine::GameObject> AxisEnd, Dot;
    engine::Handle<engine::TextMesh> Name;
    engine::Handle<engine::SpriteRenderer> Abutton;
    int MyJoyStickNum = 0;
    float distance = 0;

    void Init(int axisnum, const std::string& name);

protected:
    void Start() override;
    void Update() override;
    // The two values that place the dot.
    virtual engine::Vector2 Reading() const;
};

// The same display for the triggers' axes (2 and 3) of the first pad.
class TestGamepadTriggers : public TestGamepadAxes {
protected:
    engine::Vector2 Reading() const override;
};

// The pad test scene: a display per named joystick, refreshed every few seconds; Escape goes back
// to the menus.
class TestGamePadsSceneMan : public engine::Component {
public:
    std::string AxesPrefab;
    engine::Handle<engine::GameObject> FirstAxis, SecondAxis;
    engine::Vector3 Offset;
    std::vector<engine::Handle<engine::GameObject>> SpawnedAxes;

    void DisplayGamePadNames();
    void SpawnAxis(int joynum, const std::string& name);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Refresh();
};

// Writes the joysticks' names to the log as it starts.
class TestGamepads : public engine::Component {
protected:
    void Start() override;
};

// The first axis of every pad on the debug line, every frame.
class TestPadLibrary : public engine::Component {
protected:
    void Update() override;
};

// The first pad's left stick as it comes and mapped onto the unit circle.
class GamePadSquareToCircleTest : public engine::Component {
public:
    engine::Handle<engine::GameObject> Rawinput, Processed;

protected:
    void Update() override;
};

// The first pad's left stick and the free-movement direction it snaps to among eight.
class SnapAngleTest : public engine::Component {
public:
    engine::Handle<engine::GameObject> Rawinput, Processed;
    std::vector<float> FourAngles, EightAngles;

    SnapAngleTest();

protected:
    void Update() override;
};

// Left Shift + C opens the pad test scene.
class EnterAssignControllers : public engine::Component {
protected:
    void Update() override;
};
