#pragma once
// The outlines the missions point with. Each outline is fitted, when shown, to what it names in
// the arena as it stands: the goal area, the trigger zone, player 1's shops, bank and income gauge, a square.

#include <array>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/RendererLines.h"

enum class GoalOutLines {
    MoveTo = 0,
    PlaceBlocks = 1,
    Shop = 2,
    Bank = 3,
    Income = 4,
    ReactorShop = 5,
    GreenThing = 6,
    WallShop = 7,
    WallPlace = 8,
    ThreeBlock = 9,
};

class GoalOutlineManager : public engine::Component {
public:
    inline static engine::Handle<GoalOutlineManager> Instance;

    // Index 10, which no GoalOutLines value names, rings the enemy base (the last mission's goal).
    static constexpr int EnemyBaseOutline = 10;
    std::array<engine::Handle<engine::LineRenderer>, 11> Outlines;

    // Shows that outline (others unchanged); nothing when what it names is not in the arena.
    void ShowOutLine(GoalOutLines whichone) { ShowOutLine(static_cast<int>(whichone)); }
    void ShowOutLine(int index);
    void HideOutLines();

    // Builds the manager with its eleven hidden outlines.
    static GoalOutlineManager* Build();

protected:
    void Awake() override { Instance = this; }
};
