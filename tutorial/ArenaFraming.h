#pragma once
// Frames the tutorial arenas so that what the screen lays over the arena never hides it: strips of
// the canvas kept clear at the top (scores, buttons) and at the bottom (a panel), and a margin of
// world units round the framed points so that outlines drawn just outside the map stay in view.

class CameraManager;
namespace engine {
class Camera;
}

namespace ArenaFraming {

struct Room {
    float TopPixels = 0;     // canvas pixels kept clear at the top
    float BottomPixels = 0;  // and at the bottom
    float Margin = 0;        // world units round the framed points
};

// Adds to the manager's points what keeps them, and the room round them, in the camera's view,
// and frames the camera again. The whole map stays in view whatever the screen's shape.
void FrameLeavingRoom(CameraManager& framing, engine::Camera& camera, const Room& room);

}  // namespace ArenaFraming
