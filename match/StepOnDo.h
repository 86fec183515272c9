#pragma once
// A floor tile of the walkable rooms: every frame it calls DoThis with the number of each player
// standing on its cell, or only once (until everybody steps off, when ResetWhenStepOff is set).
// The component that owns the tile binds DoThis when it wakes or starts.

#include <memory>

#include "core/Callbacks.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Block;

class StepOnDo : public engine::Component {
public:
    IntDel DoThis;
    engine::Handle<Block> _Block;  // the tile's own grid block; its cell is the tile's cell
    bool OnlyFireOnce = false;
    bool ResetWhenStepOff = false;
    bool fired = false;

protected:
    void Update() override;
};

// Makes a tile of a row report its index in the row instead of the player's number.
class StepOnDoListener {
public:
    IntDel Callback;
    int myindex = 0;

    // Binds the tile to StepOnDoCallsThis. The tile keeps the listener alive.
    static std::shared_ptr<StepOnDoListener> Bind(IntDel intdel, int index, StepOnDo& stepondo);
    void StepOnDoCallsThis(int playernum);
};
