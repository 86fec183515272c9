#pragma once
// A base's pipe between its bank display and one of its bank entry blocks: points that run from
// the bank outward. The first is where the display's units leave and arrive.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"

class Pipe : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> Path;

    // The first point's position; the pipe's own when it has no points.
    engine::Vector3 BankEnd() const {
        const engine::GameObject* first = Path.empty() ? nullptr : Path.front().get();
        return first ? first->transform().position() : transform().position();
    }
};
