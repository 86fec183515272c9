#pragma once
// Developer shortcuts into and out of the guided tutorial: Left Shift + T starts the two-player
// tutorial; H or any gamepad's Start leaves it for an ordinary local match on the Arena map.

#include "engine/Component.h"

class EnterConTute : public engine::Component {
public:
    void ConTuteEnter();

protected:
    void Update() override;
};

class ExitConTute : public engine::Component {
protected:
    void Update() override;
};
