#pragma once
// The exit tile of the practice arena, where a player waits while matchmaking searches or while
// hosting: stepping on it leaves the arena (stopping the search or the hosting first).

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "match/StepOnDo.h"

class ExitSearch : public engine::Component {
public:
    engine::Handle<StepOnDo> _StepOnDo;  // the tile; bound to SteppedOn when this wakes

    void SteppedOn(int nuthin);
    // Lays the tile on the arena's exit cell inside the exit door, which shows it only where the
    // arena has a way out (practice and the controls-tweak arena).
    static ExitSearch& LayTile(engine::GameObject& exitDoor);

protected:
    void Awake() override;
};

