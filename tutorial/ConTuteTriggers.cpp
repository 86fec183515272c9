/*
 * Keeps a flag per player in the one Instance: a static call sets it, another reads it, and a
 * routine started on enable wipes the map each frame.
 */
#include "tutorial/ConTuteTriggers.h"

void ConTuteTriggers::ActionPressed(int playernum) {
    if (Instance) Instance->DownThisFrame[playernum] = true;
}

bool ConTuteTriggers::IsThisPlayerDownThisFrame(int playernum) {
    if (!Instance) return false;
    // Looks up with find, so asking about a player adds no entry.
    const auto found = Instance->DownThisFrame.find(playernum);
    return found != Instance->DownThisFrame.end() && found->second;
}

void ConTuteTriggers::OnEnable() { StartRoutine(ClearAtEndOfFrame()); }

engine::Routine ConTuteTriggers::ClearAtEndOfFrame() {
    while (true) {
        co_await engine::EndOfFrame();
        DownThisFrame = {};
        // The next frame's end, not this one's again.
        co_await engine::NextFrame();
    }
}
