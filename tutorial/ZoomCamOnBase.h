#pragma once
// Moves the arena camera in 0.7 s onto player 1's base and back to the view it had when the
// scene started, for the missions' tours of the base.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"

class ZoomCamOnBase : public engine::Component {
public:
    inline static engine::Handle<ZoomCamOnBase> Instance;

    static constexpr float MoveTime = 0.7f;
    static constexpr float BaseViewSize = 2.54f;

    void ZoomOnBase();
    void ZoomNormal();

protected:
    void Awake() override { Instance = this; }

private:
    engine::Routine MoveTo(engine::Vector3 centre, float size);
    void RememberNormalView();

    bool remembered = false;
    engine::Vector3 normalCentre;
    float normalSize = 5;
};
