#pragma once
// Corner markers of an object (a volume, a base, a pipe segment) that the camera framing includes.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class Corners : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> TheCorners;

    // Adds the world position of every marker to the camera framing, when there is one.
    void AddCornersToCamManager() const;
};
