#pragma once
// The trailer recording's way in: Left Shift + T in the menus opens the captions scene.

#include "engine/Component.h"

class TrailerKey : public engine::Component {
protected:
    void Update() override;
};
