#pragma once
// Tweens: components that ease one property of their object over TweenTime seconds of scaled
// time, along Curve. They share one timing routine (TweenPass) and differ in the property they
// write: colour, rotation, scale or position. Scene data configures them and usually starts them
// with GoOnStart or GoOnEnable (exactly one of the two: both set, a tween waits for Begin).

#include <functional>

#include "engine/Component.h"
#include "engine/Easing.h"
#include "engine/Gradient.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"
#include "engine/TweenPass.h"

namespace engine {

class Image;
class SpriteRenderer;
class Text;

class Tween : public Component {
public:
    EasingCurve Curve = easing::Linear;
    float TweenTime = 0.3f;
    bool GoOnStart = false;
    bool GoOnEnable = false;
    bool DontSetupAgain = false;  // capture the starting state before the first pass only
    float DelayTime = 0;          // before each pass
    bool repeat = false;          // loop forever
    bool pingpong = false;        // with repeat: back and forth instead of restarting
    bool Reverse = false;         // apply 1 - value, ending at the state for 0
    bool DestroyWhenComplete = false;
    std::function<void()> callback;  // at the end of a pass
    bool HasSetup = false;

    // Replaces the callback and restarts the pass from the beginning.
    void Begin(std::function<void()> del);
    bool Running() const { return IsRunning(pass_); }

    // Captures the starting state.
    virtual void Setup() {}
    // Writes the property for this ratio of the way.
    virtual void SetCurrentState(float ratio) { (void)ratio; }
    // The end of a pass: the callback, then the object goes when DestroyWhenComplete.
    virtual void Done();

protected:
    void Start() override;
    void OnEnable() override;

private:
    Routine Pass();
    RoutineRef pass_;
};

// Colours the first of Image, Sprite, Text that is present, along ColorSequence; with AlphaOnly
// it keeps the colour it had at Setup and takes only the gradient's alpha.
class TweenColor : public Tween {
public:
    Gradient ColorSequence = Gradient::Between(Color::white(), Color::white());
    Handle<engine::Image> Image;
    Handle<engine::SpriteRenderer> Sprite;
    Handle<engine::Text> Text;
    bool AlphaOnly = false;
    Color origcolor;

    Color DetermineColor(float ratio) const;
    void Setup() override;
    void SetCurrentState(float ratio) override;

private:
    Color* Target() const;
};

// Turns the object by Rotation (Euler degrees) from where Setup found it, after first turning it
// by BeginRotation. Angles compose by adding, exact for turns about one axis (all the game uses);
// begins without DontSetupAgain therefore add BeginRotation again each time.
class TweenRotate : public Tween {
public:
    Vector3 BeginRotation;
    Vector3 Rotation;
    Vector3 OriginalRotation;

    void Setup() override;
    void SetCurrentState(float ratio) override;
};

// Grows the local scale to (1 + Magnitude) times the scale Setup found.
class TweenScale : public Tween {
public:
    float Magnitude = 1;
    Vector3 OrigScale;

    void Setup() override;
    void SetCurrentState(float ratio) override;
};

// Moves the object from its first-captured world position towards Destination (or by
// TranslateVec), not clamped, so curves that overshoot carry it past the end.
class TweenTranslate : public Tween, public TranslatePath {
public:
    void SetOrigPos() { CaptureOrigin(transform()); }
    void SetDestPos() { CaptureDestination(); }
    void SetIgnores() { ApplyIgnores(); }

    void Setup() override;
    void SetCurrentState(float ratio) override;
};

}  // namespace engine
