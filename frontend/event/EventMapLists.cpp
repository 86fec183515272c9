/*
 * Turns a head count and a game mode into a fixed, ordered list of maps. Each entry says where its
 * map is found: by built-in type, or by name among the built-in or the custom map files.
 */
#include "frontend/event/EventMapLists.h"

namespace {

EventMapEntry Type(DefaultMapType type) { return {EventMapSource::BuiltInType, type, {}}; }
EventMapEntry BuiltIn(const char* name) { return {EventMapSource::BuiltInFile, DefaultMapType::Custom, name}; }
EventMapEntry Custom(const char* name) { return {EventMapSource::CustomFile, DefaultMapType::Custom, name}; }

}  // namespace

std::vector<EventMapEntry> EventMapLists::For(int people, EventGameMode mode) {
    using M = DefaultMapType;
    const bool teams = mode == EventGameMode::Team, ffa = mode == EventGameMode::FFA;
    if (people == 2 && teams) return {Type(M::Arena), BuiltIn("Energy Cube"), Custom("Base trade"), BuiltIn("corner pocket")};
    if (people == 3 && ffa) return {BuiltIn("3 Player FFA")};
    if (people == 4 && teams) return {Type(M::Arena), Type(M::ArenaSidewar), BuiltIn("Big Arena"), Custom("Base trade")};
    if (people == 4 && ffa) return {BuiltIn("4 player FFA")};
    if (people == 5 && ffa) return {Custom("5 player FFA")};
    if (people == 6 && teams) return {Type(M::Arena), BuiltIn("Big Arena"), Custom("Base trade"), BuiltIn("Map 3E")};
    if (people == 6 && ffa) return {Custom("6 Player FFA")};
    // Reached for one person, for two in free-for-all, for three or five in teams, for more than
    // six, and for vsAI with any number.
    return {};
}
