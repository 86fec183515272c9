#pragma once
// The first scene's only job: it goes on to the menu scene.

#include "engine/Component.h"

class GameLoadedSceneMan : public engine::Component {
protected:
    void Start() override;
};
