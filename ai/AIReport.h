#pragma once
// For the headless report: what each computer player of the arena is doing.

#include "engine/Json.h"

struct AIReport {
    AIReport() = delete;

    // Adds "computers": one {player, personality, strategy, task} per computer player, in the
    // arena's player order ("strategy": the tactic its strategist chose, "deciding" before the
    // choice, "command" under a tutorial command, "passive" when it does nothing; "task": the chain
    // of running tasks from the root down).
    static void AddTo(engine::Json& report);
};
