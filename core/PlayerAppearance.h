#pragma once
// A player's looks (palette, hue-shift round, body, visor and skill; a new one is all zero) and
// the character bodies.

struct PlayerAppearance {
    int Colour = 0;  // palette index; negative for a hue-shifted palette
    int ColorOffset = 0;
    int BodyNum = 0;  // a Characters value
    int VisorNum = 0;
    int Skill = 0;

    friend bool operator==(const PlayerAppearance&, const PlayerAppearance&) = default;
};

// The character bodies (PlayerAppearance::BodyNum).
enum class Characters : int { ZaptorVexa = 0, RoboTron = 1, Ninjama = 2, KingDog = 3, Sally = 4, Pig = 5 };
