#pragma once
// The digit keys set the team of the blocks and pipes painted next (0 the neutral team).
// A text field with the focus keeps its digits to itself.

#include "engine/Component.h"
#include "engine/Handle.h"

class NumKeysForTeam : public engine::Component {
public:
    inline static engine::Handle<NumKeysForTeam> Instance;

    int CurrentTeam = 1;
    bool NumKeysHaveBeenHit = false;

    // The team a new block or pipe takes: its own for a copy, without this component, or before
    // any digit was pressed; otherwise the last digit.
    static int setTeamNum(bool iscopy, int currentnum);

protected:
    void Awake() override { Instance = this; }
    void Update() override;
};
