#pragma once
// The developer's keys: Escape quits the game, R reloads the scene being played (the arena: the
// same round afresh).

#include "engine/Component.h"

class GameControls : public engine::Component {
protected:
    void Update() override;
};
