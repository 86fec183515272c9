#pragma once
// What the event-mode wizard sets up: a match against a computer opponent, everyone for
// themselves, or two teams.

enum class EventGameMode : int { vsAI = 0, FFA = 1, Team = 2 };
