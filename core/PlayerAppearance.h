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

// True for the six bodies; a body number from a record, a file or a peer is checked with it.
constexpr bool IsValidCharacter(int value) {
    return value >= static_cast<int>(Characters::ZaptorVexa) && value <= static_cast<int>(Characters::Pig);
}
// The body of a body number: ZaptorVexa for a value outside the six.
constexpr Characters CharacterOf(int value) {
    return IsValidCharacter(value) ? static_cast<Characters>(value) : Characters::ZaptorVexa;
}
