#pragma once
// A player's looks: palette, hue-shift round, body, visor and skill. A new one is all zero.

struct PlayerAppearance {
    int Colour = 0;  // palette index; negative for a hue-shifted palette
    int ColorOffset = 0;
    int BodyNum = 0;  // a Characters value
    int VisorNum = 0;
    int Skill = 0;

    friend bool operator==(const PlayerAppearance&, const PlayerAppearance&) = default;
};
