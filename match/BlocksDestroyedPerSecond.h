#pragma once
// A measuring display: how fast the walls that stood when the scene started are destroyed, in
// walls per minute since the scene loaded, checked every half second until none is left.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

class Block;

class BlocksDestroyedPerSecond : public engine::Component {
public:
    static constexpr float CheckInterval = 0.5f;  // scaled seconds

    engine::Handle<engine::Text> Txt;
    int startblocks = 0;
    std::vector<engine::Handle<Block>> blocks;

protected:
    void Start() override;

private:
    engine::Routine Measure();
    // Shows the rate; true once every wall is gone.
    bool Check();
};
