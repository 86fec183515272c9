#pragma once
// The corner points of an object (a volume, a base, a pipe segment) that the camera framing must
// include, as positions in the object's own space.

#include <vector>

#include "engine/Component.h"
#include "engine/Mathf.h"

class Corners : public engine::Component {
public:
    std::vector<engine::Vector3> TheCorners;

    // Adds every corner's world position to the camera framing; nothing without one.
    void AddCornersToCamManager() const;
};
