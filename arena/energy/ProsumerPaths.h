#pragma once
// The four ways energy is asked to move inside a grid. Each searches the grid outward from the
// block that asks, cheapest path first (a step onto a pipe costs less than onto another element),
// and asks every source it reaches for balls along the path it found until the demand is met or
// the grid has no more sources. All requests are made before the call returns; the balls follow.

class Block;
class EnergyGrid;

struct ProsumerPaths {
    ProsumerPaths() = delete;

    // A turret short of reactor energy: bank entries pay from their bases' reserves at once.
    static void ZaptorRequestEnergyBallsFromBank(Block& consumer, int amount, EnergyGrid& grid);
    // A purchase at an independent shop: bank entries pay at once and send the balls to the shop.
    static void ShopRequestEnergyBallsFromBank(Block& consumer, int amount, EnergyGrid& grid);
    // A turret: reactors give from what they hold uncommitted this cycle.
    static void ConsumerRequestEnergyBallsFromPgens(Block& consumer, int amount, EnergyGrid& grid);
    // A reactor's surplus or an independent shop's refund: balls to the bank entries whose bases
    // have room; each base gains a unit as each ball arrives.
    static void BankEnergyBalls(Block& source, int amount, EnergyGrid& grid);
};
