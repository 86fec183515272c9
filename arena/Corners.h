#pragma once
// The corner points of an object (a volume, a base, a pipe segment) that the match camera must
// show, as positions in the object's own space.

#include <vector>

#include "engine/Component.h"
#include "engine/Mathf.h"

class Corners : public engine::Component {
public:
    std::vector<engine::Vector3> TheCorners;

    // Sends every corner's world position to the camera; nothing without a camera.
    void AddCornersToCamManager() const;
};
