#pragma once
// The points the match camera frames: building a map adds the corners of every volume, base, pipe
// segment and pre-placed block, and the match's CameraManager (which derives from this) frames
// them. Instance is the one enabled last; with none, points go nowhere.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class CameraFraming : public engine::Component {
public:
    inline static engine::Handle<CameraFraming> Instance;

    // The x and y of every point, in the order added.
    std::vector<float> Xvalues;
    std::vector<float> Yvalues;

    void Clear() {
        Xvalues.clear();
        Yvalues.clear();
    }
    void AddPoint(const engine::Vector3& point) {
        Xvalues.push_back(point.x);
        Yvalues.push_back(point.y);
    }

protected:
    void OnEnable() override { Instance = this; }
};
