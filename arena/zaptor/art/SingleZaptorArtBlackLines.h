#pragma once
// Dark edges on the sides of a turret block: every side but the one it fires from.

#include <array>

#include "core/Direction.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class SingleZaptorArtBlackLines : public engine::Component {
public:
    std::array<engine::Handle<engine::GameObject>, 4> BlackLines;  // by Direction: Up, Down, Left, Right

    void SetBlackLines(Direction facing);
};
