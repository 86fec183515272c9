#pragma once
// What every tween and mover shares: where a pass stands after some elapsed time, and the origin
// and destination of a move.

#include <optional>

#include "engine/Handle.h"
#include "engine/Mathf.h"

namespace engine {

class GameObject;
class Transform;

// The time ratio (0 to 1) to apply elapsed seconds into a pass of passTime seconds, or none once
// a single pass is over (the first frame past its time). Repeating, it loops as a saw wave, or a
// triangle wave with pingpong. A pass of no length is over at once.
std::optional<float> PassRatio(float elapsed, float passTime, bool repeat, bool pingpong);

// A move's two ends in world space. The origin is captured once and kept for later passes.
class TranslatePath {
public:
    Vector3 TranslateVec;
    Handle<GameObject> Destination;  // wins over TranslateVec when set
    bool IgnoreX = false;            // an ignored axis stays at the origin's value
    bool IgnoreY = false;
    bool IgnoreZ = false;
    Vector3 OrigPos;
    Vector3 DestPos;
    bool origPosSet = false;

protected:
    void CaptureOrigin(const Transform& mover);
    // Destination's position, else the origin moved by TranslateVec; ignored axes applied.
    void CaptureDestination();
    void ApplyIgnores();
    Vector3 PositionAt(float ratio) const { return OrigPos + (DestPos - OrigPos) * ratio; }
};

}  // namespace engine
