#pragma once
// A block's hurt ring: at most one every 1.6 s, asked of the effects component at the hit.

#include "engine/Component.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class Hurt {
public:
    static constexpr float RearmSeconds = 1.6f;

    bool canemit = true;

    // mono runs the wait before the next ring; it must live as long as this object (its owner).
    void HurtNow(int playernum, engine::Vector3 pos, engine::Component& mono);

private:
    engine::Routine Rearm();
};
