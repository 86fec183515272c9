#pragma once
// The drawn invisible stick while a finger steers: a ring at the stick's origin and a disc under
// the finger, in the local player's colours, sized to the screen (DPIManager). It takes and
// reports positions in the interface camera's world; its objects sit in interface pixels.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/GameObject.h"
#include "engine/UIElements.h"

class TouchJoyVisuals : public engine::Component {
public:
    engine::Handle<engine::GameObject> JoyCentre;  // follows the finger
    engine::Handle<engine::Image> HomeFingerGFX, CurrentFingerGFX;

    // Places the stick's origin at pos (depth 0) and colours and sizes both marks.
    void Init(engine::Vector3 pos);
    // The mark under the finger moves to pos.
    void UpdateJoy(engine::Vector3 pos);
    // The origin moves to pos, depth 0.
    void MoveOrigin(engine::Vector3 pos);

    engine::Vector3 Origin() const;
    engine::Vector3 Finger() const;
};
