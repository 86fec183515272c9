#pragma once
// A dead team's blocks explode when the game option BlocksGoOnDeath is on. Nothing is sent: every
// peer runs the same wipe-out when it sees the team die.

class Team;

struct SplodeAllTeamsStuff {
    SplodeAllTeamsStuff() = delete;

    static void TeamDied(const Team& team);
};
