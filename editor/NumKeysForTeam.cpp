/*
 * Polls the digit keys and keeps the last one hit, which setTeamNum then returns in place of the
 * caller's number.
 */
#include "editor/NumKeysForTeam.h"

#include "editor/EditorKeys.h"

int NumKeysForTeam::setTeamNum(bool iscopy, int currentnum) {
    const NumKeysForTeam* keys = Instance.get();
    if (iscopy || !keys || !keys->NumKeysHaveBeenHit) return currentnum;
    return keys->CurrentTeam;
}

void NumKeysForTeam::Update() {
    // If two digits report pressed in one frame, the higher one wins.
    for (int digit = 0; digit <= 9; ++digit) {
        if (!EditorKeys::Pressed(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + digit)))
            continue;
        NumKeysHaveBeenHit = true;
        CurrentTeam = digit;
    }
}
