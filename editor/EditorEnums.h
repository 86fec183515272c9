#pragma once
// The editor's own names for block kinds and fuel-node powers, and the tables that turn them into
// the arena's and back (saving and loading use them, and so does the info box).

#include <span>

#include "arena/ShopWares.h"
#include "arena/TriggerZonePurpose.h"
#include "core/Things.h"
#include "core/services/EditorServices.h"

enum class MapEditorBlocks : int { Barrier = 0, SuperBarrier = 1, Wall = 2, Reactor = 3, Zaptor = 4, IndieShop = 5 };
enum class PowerNodeTypes : int { Normal = 0, Super = 1, Mega = 2 };

struct EditorConversions {
    EditorConversions() = delete;

    // A value outside the enumeration is saved as a weak wall.
    static Things EditorMapBlockToThing(MapEditorBlocks block);
    // Every kind without an editor block of its own reads back as a barrier.
    static MapEditorBlocks ThingToEditorMapBlock(Things thing);
    static DamageType PowerTypeToDamtype(PowerNodeTypes type);
    // FourUltra and above read as mega; anything outside 0 to 3 as normal.
    static PowerNodeTypes DamtypeToPowerType(DamageType damage);
    // The kind's name as the info box's title shows it ("Base", "SpawnZone").
    static const char* ToolName(MapEditorToolMode mode);
};

// Names for the info box's drop-downs (Tools::EnumToStringArray).
std::span<const char* const> EnumNames(MapEditorBlocks);
std::span<const char* const> EnumNames(PowerNodeTypes);
std::span<const char* const> EnumNames(ShopWares);
std::span<const char* const> EnumNames(TriggerZonePurpose);
