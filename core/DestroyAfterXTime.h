#pragma once
// Removes its object Time seconds (scaled) after it starts.

#include "engine/Component.h"

class DestroyAfterXTime : public engine::Component {
public:
    float Time = 2;

    DestroyAfterXTime();
    void DestroyNow();

protected:
    void Start() override { Invoke("DestroyNow", Time); }
};
