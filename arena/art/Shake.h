#pragma once
// Shaking: a damaged block's art trembles for every frame it takes damage, harder the sooner the
// damage would destroy it, and queues its burning sound; the arena camera trembles for a second
// whenever a block explodes. The shaken object's rest position is its parent's origin.

#include <functional>

#include "arena/art/ControlChromAb.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class Shake : public engine::Component {
public:
    // The arena camera's shaker, set by the arena's set-up; blocks tremble it as they explode.
    inline static engine::Handle<Shake> CameraTrembler;
    static void TrembleCamera();

    bool shaking = false;
    bool reset = true;
    float Magnitude = 0.01f;
    bool AlwaysShake = false;
    // The tremble's strength over its second, 0..1.
    std::function<float(float)> Curve = [](float t) { return 1 - t; };
    // The camera's colour split, pushed apart with each tremble step; optional.
    engine::Handle<ControlChromAb> ChromAb;
    engine::Vector3 OrigPositon;

    // Shakes for this frame: HP hit points left, damage taken this frame.
    void DoShake(float HP, float damage, float mult, int teamnum);
    // Restarts the one-second tremble about the position the shaker started at.
    void Tremble();

    void ActualShake(float magnitude);
    // Seconds the block has left at this damage per frame.
    static float CalculateTimeLeftToLive(float HP, float dam);
    // 0.05 with under half a second left, 0.01 with over three, linear between.
    static float CalculateIntensity(float timeleft);
    // A random direction (from the presentation stream) of that length.
    static engine::Vector3 GetShakeVec(float magnitude);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine TrembleCo();
    engine::RoutineRef tremble_;
};
