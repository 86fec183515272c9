#pragma once
// The pop of an energy ball's glow as the ball is launched (made, or taken up again from the
// parked balls): from the next frame the glow's scale follows a curve over 0.3 s and then goes
// back to what it was made with. Only drawn: a world that draws nothing skips it.

#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

class EballGlowScale : public engine::Component {
public:
    static constexpr float scaletime = 0.3f;
    // Swells to 1.6 at once and eases back to 1.
    static float Pop(float t);

    engine::Handle<engine::GameObject> Glow;
    std::function<float(float)> Curve = Pop;  // scale factor over 0..1 of the pop
    engine::Vector3 OrigScale;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Scale();
};
