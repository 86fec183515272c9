#pragma once

// Strength of a turret line, the power of a fuel node and the armour level of a block. Stored and sent
// as these integers.
enum class DamageType : int {
    OneNormal = 0,
    TwoSuper = 1,
    ThreeMega = 2,
    FourUltra = 3,
    FiveZaptorBlocks = 4,
    SixZaptorBlocks = 5,
    SevenZaptorBlocks = 6,
    EightZaptorBlocks = 7,
    NineZaptorBlocks = 8,
    TenZaptorBlocks = 9,
};
