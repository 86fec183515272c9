#pragma once
// The personalities offered as opponents, by name: the enumeration's name ("Dueler") or the
// display name ("duelomatic"), in any case.

#include <optional>
#include <string>
#include <vector>

#include "core/services/AIPersonalities.h"

struct Opponents {
    Opponents() = delete;

    // Every personality, in the enumeration's order.
    static const std::vector<AIPersonas>& All();
    static const char* EnumName(AIPersonas persona);
    static std::optional<AIPersonas> Named(const std::string& name);
    // "Default, TutorialBot, ..." for messages.
    static std::string NameList();
};
