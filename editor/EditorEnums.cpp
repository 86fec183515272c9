/*
 * Switches between the editor's enumerations and the arena's, and keeps name tables indexed by
 * enumerator value. The default branches carry ordinary kinds as well as unknown values, so a new
 * enumerator without a case of its own silently takes the default.
 */
#include "editor/EditorEnums.h"

Things EditorConversions::EditorMapBlockToThing(MapEditorBlocks block) {
    switch (block) {
        case MapEditorBlocks::SuperBarrier: return Things::SuperWall;
        case MapEditorBlocks::Wall: return Things::Wall;
        case MapEditorBlocks::Reactor: return Things::Pgen;
        case MapEditorBlocks::Zaptor: return Things::Zaptor;
        case MapEditorBlocks::IndieShop: return Things::IndieShop;
        // Barrier lands here too, and ThingToEditorMapBlock turns WeakWall back into Barrier, so
        // the pair survives a save and a load.
        default: return Things::WeakWall;
    }
}

MapEditorBlocks EditorConversions::ThingToEditorMapBlock(Things thing) {
    switch (thing) {
        case Things::SuperWall: return MapEditorBlocks::SuperBarrier;
        case Things::Wall: return MapEditorBlocks::Wall;
        case Things::Pgen: return MapEditorBlocks::Reactor;
        case Things::Zaptor: return MapEditorBlocks::Zaptor;
        case Things::IndieShop: return MapEditorBlocks::IndieShop;
        default: return MapEditorBlocks::Barrier;
    }
}

DamageType EditorConversions::PowerTypeToDamtype(PowerNodeTypes type) {
    switch (type) {
        case PowerNodeTypes::Super: return DamageType::TwoSuper;
        case PowerNodeTypes::Mega: return DamageType::ThreeMega;
        default: return DamageType::OneNormal;
    }
}

PowerNodeTypes EditorConversions::DamtypeToPowerType(DamageType damage) {
    switch (damage) {
        case DamageType::TwoSuper: return PowerNodeTypes::Super;
        case DamageType::ThreeMega:
        // FourUltra has no editor power of its own: it becomes Mega, which PowerTypeToDamtype
        // turns into ThreeMega.
        case DamageType::FourUltra: return PowerNodeTypes::Mega;
        default: return PowerNodeTypes::Normal;
    }
}

const char* EditorConversions::ToolName(MapEditorToolMode mode) {
    // The order must follow the values of MapEditorToolMode, as the number is the index.
    static constexpr const char* kNames[] = {"Select", "Volume",    "Base",          "BGGrid", "Block", "Pipe",
                                             "PowerNode", "Copy", "SpawnZone", "ExclusionZone", "Trigger"};
    const int index = static_cast<int>(mode);
    // There are eleven names, so 0 to 10 are valid; -1 or 11 gives Unknown instead of reading
    // outside the table.
    return index >= 0 && index <= 10 ? kNames[index] : "Unknown";
}

// The unnamed parameter merely picks the overload. The table is static, so the span stays valid
// after the return, and its order matches the enumerator values.
std::span<const char* const> EnumNames(MapEditorBlocks) {
    static constexpr const char* kNames[] = {"Barrier", "SuperBarrier", "Wall", "Reactor", "Zaptor", "IndieShop"};
    return kNames;
}

std::span<const char* const> EnumNames(PowerNodeTypes) {
    static constexpr const char* kNames[] = {"Normal", "Super", "Mega"};
    return kNames;
}

std::span<const char* const> EnumNames(ShopWares) {
    static constexpr const char* kNames[] = {"Wall", "Pgen", "Zaptor", "Barrier", "SuperBarrier"};
    return kNames;
}

std::span<const char* const> EnumNames(TriggerZonePurpose) {
    static constexpr const char* kNames[] = {"EndProperTuteLevel", "PlaceBlocksInTuteLevel"};
    return kNames;
}
