#pragma once
// The count-in that starts every round ("3", "2", "1", "GO!"). The arena set-up decides whether it
// runs at all; the numbers and the freeze come with the count-in task.

#include "engine/Component.h"
#include "engine/Handle.h"

class ThreeTwoOneGo : public engine::Component {
public:
    inline static engine::Handle<ThreeTwoOneGo> Instance;

    // Skip the count-in entirely: the object removes itself when it starts and nobody is held.
    bool NoIntro = false;

protected:
    void Awake() override { Instance = this; }
    void Start() override;
};
