#pragma once
// What the arena shows over the match: each team's score at the top of the screen, on its own
// side and in its colour, and the players' name labels on demand (left Shift + N).

class DisplayScore;

struct InMatchDisplay {
    InMatchDisplay() = delete;

    static constexpr int ScoreFontSize = 40;
    static constexpr float ScoreInset = 150;  // canvas pixels from the side
    static constexpr float ScoreTop = 100;    // canvas pixels from the top: inside the frame, below its pipe

    // Makes the display's objects in the scene being built.
    static void Build();
};
