#pragma once
// Which maps the event-mode wizard offers for a number of people and a game mode, in order:
// built-in map types, and maps named from the built-in or the custom map files.

#include <string>
#include <vector>

#include "frontend/event/EventGameMode.h"
#include "maps/DefaultMapType.h"

enum class EventMapSource { BuiltInType, BuiltInFile, CustomFile };

struct EventMapEntry {
    EventMapSource Source = EventMapSource::BuiltInType;
    DefaultMapType Type = DefaultMapType::Custom;  // of a built-in type
    std::string Name;                              // of a map file
};

struct EventMapLists {
    EventMapLists() = delete;

    // Empty for a number and mode no list is made for.
    static std::vector<EventMapEntry> For(int people, EventGameMode mode);
};
