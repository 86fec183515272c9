#pragma once
// What the arena shows over the match: each team's score near the top of its own side of the
// screen, in its colour (in a match of more than two teams, each beside its base: see
// InMatchDisplayLayout), and the players' name labels on demand (left Shift + N).

struct InMatchDisplay {
    InMatchDisplay() = delete;

    static constexpr int ScoreFontSize = 40;
    static constexpr float ScoreInset = 150;  // canvas pixels from the side to a score's centre
    static constexpr float ScoreTop = 100;    // canvas pixels from the top: inside the frame, below its pipe
    // Team numbers above this get no score label (they come from map files and peers).
    static constexpr int MaxScoredTeam = 16;

    // Makes the display's objects in the scene being built.
    static void Build();
};
