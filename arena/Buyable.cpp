/*
 * Looks prices up in a fixed switch over the constants, so a price depends on the kind alone, and
 * a kind without its own case gets the plain wall's price.
 */
#include "arena/Buyable.h"

#include "core/Constants.h"

int Buyable::SetPrice(int price) const {
    (void)price;
    return Price();
}

int Buyable::GetPrice(Things whatami) {
    switch (whatami) {
        case Things::Pgen:
            return Constants::Price_Pgen;
        case Things::Zaptor:
            return Constants::Price_Zaptor;
        case Things::WeakWall:
            return Constants::Price_WeakWall;
        case Things::SuperWall:
            return Constants::Price_SuperWall;
        default:
            return Constants::Price_Wall;  // a player's body and every other kind cost 1
    }
}
