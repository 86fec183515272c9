#pragma once
// The character as it is drawn: the top-down robot in its player's colours (light body, dark
// rim, through the player's colourer), the visor turned toward the player's facing; gone once
// the player is dead.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererFigures.h"

class Player;

class PlayerFigure : public engine::Component {
public:
    static constexpr int SortingOrder = 5;  // over the blocks' bodies and wear on "Default"

    engine::Handle<Player> _Player;
    engine::Handle<engine::SkeletonFigure> Figure;

    // A child of the character's root carrying the figure.
    static PlayerFigure* AddTo(engine::GameObject& root, Player& player);

protected:
    void LateUpdate() override;
};
