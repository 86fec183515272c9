#pragma once
// What the touch screen shows of its controls: the on-screen d-pad only under the Pokemon scheme,
// and the thumb-rest hint of the d-pad.

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class ShowOrHideMobileOnscreenControls : public engine::Component {
public:
    inline static engine::Handle<ShowOrHideMobileOnscreenControls> Instance;

    engine::Handle<engine::GameObject> Dpad;

    // Re-applies the d-pad's visibility after the scheme setting changed; nothing without an
    // instance.
    static void SchemeChanged();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Apply();
};

class EnableDisableFingers : public engine::Component {
public:
    engine::Handle<engine::GameObject> Thumb;

protected:
    void Start() override;
};
