#pragma once
// The kinds of block (used for templates, prices, hit points, shop wares, messages, recordings and
// map blocks) and the strength levels of turret lines, fuel nodes and armour. The numbers are the
// stored and transmitted values.

enum class Things : int {
    Wall = 0,
    Pgen = 1,  // reactor
    Zaptor = 2,
    Player = 3,  // a character's body
    WeakWall = 4,
    SuperWall = 5,
    UltraWall = 6,
    BankBlock = 7,
    PowerNode = 8,  // fuel node
    BankEnergyConnection = 9,
    Doorway = 10,
    Switch = 11,
    Shop = 12,
    Nothing = 13,  // empty hands
    BorderWall = 14,
    PipeSegment = 15,
    MapPipeSegment = 16,
    IndieShop = 17,  // independent shop
};

constexpr bool IsValidThing(int value) {
    return value >= 0 && value <= 17;
}

// Strength of a turret line (its length), the power of a fuel node and a block's armour level.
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

constexpr bool IsValidDamageType(int value) {
    return value >= 0 && value <= 9;
}

// A turret's place in its line: the front block (and a lone turret) is the muzzle.
enum class BigLaserRole : int { Muzzle = 0, Barrel = 1 };
