#pragma once
// A plain account of how the round is going, for the headless report beside the built arena:
// each team's energy (stored in its bases, its grids and active reactors, its net flow to the
// banks per cycle) with the balls in flight, every turret with its line role, strength, charge,
// fire and target, the round's result with the match's scores, and the win/lose screen once it
// shows.

#include "engine/Json.h"

struct PlayReport {
    PlayReport() = delete;

    // Adds "energy", "turrets", "winner" and "endScreen" to the report.
    static void AddTo(engine::Json& report);

    static engine::Json Energy();
    static engine::Json Turrets();
    // The winning team and the round's winner and loser once the round is over; nulls until then.
    static engine::Json Winner();
    // The win/lose screen's two sides as shown, {"winner", "loser"}, each {"player", "name"} or
    // null for a hidden side; null while no such screen shows.
    static engine::Json EndScreen();
};
