#pragma once
// Small components that move the main camera freely in a scene that holds them: zoom by keys and
// wheel, drag with the middle mouse button or Space, and one-cell steps by direction input (the map
// editor's camera).

#include <functional>

#include "core/Direction.h"
#include "engine/Component.h"
#include "engine/Mathf.h"

// Every frame: Minus pressed zooms out by one, Equals in by one, else the wheel zooms by its axis
// times ZoomSensitivity (away from the user zooms in); the size always stays within
// [MinCamSize, MaxCamSize].
class ZoomCameraWithMouseWheel : public engine::Component {
public:
    static constexpr float MinCamSize = 3;
    static constexpr float MaxCamSize = 35;
    static constexpr float ZoomSensitivity = 6;
    // The wheel axis moves a tenth per notch.
    static constexpr float WheelAxisPerNotch = 0.1f;

protected:
    void Update() override;
};

// While the middle mouse button or Space is held, the world point grabbed when it went down stays
// under the pointer.
class PanCameraWithMiddleMouseButton : public engine::Component {
public:
    bool mmbDown = false;
    engine::Vector3 MouseStartPos;

protected:
    void Update() override;
};

// Takes the menu input as the map editor's camera scheme when it starts; each direction it reports
// moves the main camera one world unit, except while Paused answers true (a dialog of the scene
// has the keys).
class MoveCameraWithKeys : public engine::Component {
public:
    std::function<bool()> Paused;

    void InputRecieved(Direction dir);

protected:
    void Start() override;
};
