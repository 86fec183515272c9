#pragma once
// The kinds of block: used for templates, prices, hit points, shop wares, messages, recordings and
// map blocks. The numbers are the stored and transmitted values.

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

constexpr bool IsValidThing(int value) { return value >= 0 && value <= 17; }
