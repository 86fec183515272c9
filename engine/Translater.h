#pragma once
// The older position mover: Go() eases the object from its first-captured world position to
// Destination (or by TranslateVec) over TranslateTime seconds of scaled time, on the tweens'
// timing rules but without a setup step, reversing or a callback. Code drives it (Go), or
// GoOnStart moves it whenever it is enabled.

#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Routine.h"
#include "engine/TweenPass.h"

namespace engine {

class Translater : public Component, public TranslatePath {
public:
    EasingCurve Curve = easing::Linear;
    float TranslateTime = 0.3f;
    bool GoOnStart = false;
    float DelayTime = 0;
    bool repeat = false;
    bool pingpong = false;
    bool DestroyWhenComplete = false;

    // resetorigpos forgets the captured origin, so the move starts from where the object is now.
    void Go(bool resetorigpos);
    bool Running() const { return IsRunning(pass_); }

    void SetOrigPos() { CaptureOrigin(transform()); }
    void SetDestPos() { CaptureDestination(); }
    void SetIgnores() { ApplyIgnores(); }
    void SetPosition(float ratio);

protected:
    void OnEnable() override;

private:
    Routine Pass();
    RoutineRef pass_;
};

}  // namespace engine
