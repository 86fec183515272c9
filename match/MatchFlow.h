#pragma once
// Start-up of the match flow: the launcher on the persistent object, the templates and the arena
// scene, and the answers the arena and the map loader need from the current match. Run before
// the first scene; running it again changes nothing.

struct MatchFlow {
    MatchFlow() = delete;

    static void Register();
};
