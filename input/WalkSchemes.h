#pragma once
// The in-game schemes made for touch: the d-pad walker, the invisible stick and free movement.

#include "input/PlayerScheme.h"

// A new direction turns, the facing direction steps, and a direction held or changed as a step
// ends keeps walking at once, turning corners without the turn wait. With StopOnReverse the
// reverse of the facing only turns about.
class Pokemon : public PlayerScheme {
public:
    using PlayerScheme::PlayerScheme;
    void AxisOne(Direction dir) override;
    void ActionPressed() override;
};

// A full push steps (turning on the way), a slight push only turns; keys walk as Pokemon does.
class Analog : public PlayerScheme {
public:
    explicit Analog(engine::Handle<PlayerBase> player) : PlayerScheme(player), pokemon(player) {}
    void AxisOne(Direction dir) override { pokemon.AxisOne(dir); }
    void AxisOneStick(Direction dir) override;
    void SmallAxis(Direction dir) override;
    void ActionPressed() override;

    Pokemon pokemon;
};

// Free analog movement: the stick goes unchanged to the player's free movement.
class FreeMoveScheme : public PlayerScheme {
public:
    using PlayerScheme::PlayerScheme;
    void FreeAxis(engine::Vector2 stickvecNormal, float magnitude, float turnthresh, float movemin,
                  float movemax) override;
    void ActionPressed() override;
};
