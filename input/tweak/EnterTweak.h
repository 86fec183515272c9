#pragma once
// The controls-tuning overlay of the arena: opened by the controls-tweak match's set-up and, on a
// keyboard, toggled by Left Shift + U, so a player can try values while moving.

#include "engine/Component.h"
#include "engine/Handle.h"

class EnterTweak : public engine::Component {
public:
    inline static engine::Handle<EnterTweak> Instance;

    bool tweak = false;

    void ToggleTweak();
    // Rebuilds an open overlay so that it shows the values as they are now.
    static void ResetTweak();

protected:
    void Awake() override { Instance = this; }
    void Update() override;
};
