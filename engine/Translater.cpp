/*
 * Moves an object along a path whose ends are fixed when Go is called, with a routine stepping it
 * each frame.
 */
#include "engine/Translater.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"

namespace engine {

void Translater::OnEnable() {
    if (GoOnStart) Go(false);
}

void Translater::Go(bool resetorigpos) {
    if (resetorigpos) origPosSet = false;
    // Two running passes would both write the position.
    StopRoutine(pass_);
    // The origin comes first, because without a Destination object the end is OrigPos plus
    // TranslateVec.
    SetOrigPos();
    SetDestPos();
    pass_ = StartRoutine(Pass());
}

void Translater::SetPosition(float ratio) {
    transform().SetPosition(PositionAt(ratio));
}

Routine Translater::Pass() {
    if (DelayTime > 0) co_await WaitSeconds(DelayTime);
    float elapsed = 0;
    while (const std::optional<float> t = PassRatio(elapsed, TranslateTime, repeat, pingpong)) {
        SetPosition(Curve(*t));
        elapsed += Time::deltaTime();
        co_await NextFrame();
    }
    if (DestroyWhenComplete) engine::Destroy(gameObject());
    SetPosition(1);
}

}  // namespace engine
