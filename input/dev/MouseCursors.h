#pragma once
// The two mouse-cursor components of the developer scenes.

#include "engine/Component.h"

// Hides the platform's cursor while its scene is up, for scenes that draw their own pointer; the
// cursor comes back when the component goes, so the next scene is not left without one.
class NoMouseCursor : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;
};

// A pointer that follows the mouse in screen pixels while some scene code shows it; it starts
// hidden.
class MousePointer : public engine::Component {
protected:
    void Start() override;
    void Update() override;
};
