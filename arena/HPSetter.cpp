/*
 * Looks up the starting strength of a block kind: kinds with a case return a fixed constant, and
 * the rest fall through to the wall value.
 */
#include "arena/HPSetter.h"

#include "arena/ArenaMatchServices.h"
#include "core/Constants.h"

float HPSetter::GetHP(Things thing) {
    switch (thing) {
        case Things::Pgen:
            return Constants::HP_Pgen;
        case Things::Zaptor:
            return Constants::HP_Zaptor;
        case Things::Player:
            return Constants::HP_Player;
        case Things::WeakWall:
            return Constants::HP_WeakWall;
        case Things::SuperWall:
            return Constants::HP_StrongWall;
        case Things::UltraWall:
            return Constants::HP_UltraWall;
        case Things::BankBlock:
            return Constants::HP_BankBlock;
        case Things::IndieShop:
            return Constants::HP_IndieShop;
        // This branch alone depends on the match; kinds with their own case keep the same value in
        // the tutorial.
        default:
            return GetWallHp();
    }
}

float HPSetter::GetWallHp() {
    constexpr float TutorialWallHp = 4.0f;
    return ArenaMatch().ProperTutorial() ? TutorialWallHp : Constants::HP_Wall;
}
