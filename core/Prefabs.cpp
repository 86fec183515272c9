/*
 * Turns enum values into template names held in the table's own fields. The lookups hand back the
 * field itself, not a copy, so a name changed in a field shows in the next lookup and a result
 * must not outlive the table. Two of them fall back to a default name; the other two return null,
 * which callers have to check for.
 */
#include "core/Prefabs.h"

const std::string& Prefabs::GetThing(Things ting) const {
    switch (ting) {
        case Things::Pgen:
            return Pgen;
        case Things::Zaptor:
            return Zaptor;
        case Things::Player:
            return Player;
        case Things::WeakWall:
            return WeakWall;
        case Things::SuperWall:
            return SuperWall;
        // The power node's block template is kept in the field FuelNode, so overriding it means
        // setting that one.
        case Things::PowerNode:
            return FuelNode;
        case Things::IndieShop:
            return IndieShop;
        default:
            return Wall;
    }
}

const std::string& Prefabs::GetCharacterArt(int CharacterNum) const {
    // The enum's underlying type is int, so casting an unlisted number such as 9 or -1 is well
    // defined and lands in the default case.
    switch (static_cast<Characters>(CharacterNum)) {
        case Characters::RoboTron:
            return RoboTron;
        case Characters::Ninjama:
            return Ninjama;
        case Characters::KingDog:
            return Kingdog;
        case Characters::Sally:
            return Sally;
        case Characters::Pig:
            return Pig;
        default:
            return ZaptorVexa;
    }
}

const std::string* Prefabs::GetMapEditorElement(MapEditorToolMode element) const {
    switch (element) {
        case MapEditorToolMode::Volume:
            return &MapMaker_Volume;
        case MapEditorToolMode::Base:
            return &MapMaker_Base;
        case MapEditorToolMode::Block:
            return &MapMaker_Block;
        case MapEditorToolMode::Pipe:
            return &MapMaker_Pipe;
        case MapEditorToolMode::PowerNode:
            return &MapMaker_PowerNode;
        case MapEditorToolMode::SpawnZone:
            return &MapMaker_SpawnZone;
        case MapEditorToolMode::ExclusionZone:
            return &MapMaker_ExclusionZone;
        case MapEditorToolMode::Trigger:
            return &MapMaker_TriggerZone;
        default:
            return nullptr;
    }
}

const std::string* Prefabs::GetBlockArt(Things whatami) const {
    switch (whatami) {
        case Things::Wall:
        // A bank energy connection is drawn with the wall's art.
        case Things::BankEnergyConnection:
            return &BlockART_Wall;
        case Things::Pgen:
            return &BlockART_Pgen;
        case Things::Zaptor:
            return &BlockART_Zaptor;
        case Things::WeakWall:
            return &BlockART_InertBlock;
        case Things::SuperWall:
            return &BlockART_SuperInertBlock;
        case Things::IndieShop:
            return &BlockART_IndieShop;
        default:
            return nullptr;
    }
}
