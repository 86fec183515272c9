#pragma once
// The kind of a match; stored and sent as these integers.

enum class SpecialMatchType : int {
    Online = 0,    // matchmaking, lobby matches, matches against a computer opponent
    Practice = 1,  // practice while searching or hosting
    Tutorial = 2,
    Local = 3,  // local matches, the controls-tweak arena, lobby matches on one device, missions
    Demo = 4,   // replays in the attract mode
    ConTute = 5,  // the guided controls tutorial and the tutorial-bot match
    Lobby = 6,
};
