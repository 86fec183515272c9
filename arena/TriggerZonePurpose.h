#pragma once

// What a trigger zone of a map is for; read by the tutorial missions.
enum class TriggerZonePurpose : int {
    EndProperTuteLevel = 0,
    PlaceBlocksInTuteLevel = 1,
};
