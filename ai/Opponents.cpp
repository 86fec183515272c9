/*
 * Turns personalities into names and typed names back into personalities. Named and NameList both
 * walk All, so a personality missing from that list can neither be chosen nor be offered in a
 * message.
 */
#include "ai/Opponents.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameLetters(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values other than EOF, which a plain char may
               // hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

const std::vector<AIPersonas>& Opponents::All() {
    static const std::vector<AIPersonas> all{AIPersonas::Default,     AIPersonas::TutorialBot, AIPersonas::Normal,
                                             AIPersonas::SuperBot,    AIPersonas::Defender,    AIPersonas::CheezMaster,
                                             AIPersonas::Dueler,      AIPersonas::Vedeviz};
    return all;
}

const char* Opponents::EnumName(AIPersonas persona) {
    // Indexed by the enumeration's numeric value, so the order must match it; an index past the
    // end falls back to "Default".
    static const char* const names[] = {"Default",  "TutorialBot", "Normal", "SuperBot",
                                        "Defender", "CheezMaster", "Dueler", "Vedeviz"};
    const auto index = static_cast<std::size_t>(persona);
    return index < std::size(names) ? names[index] : "Default";
}

std::optional<AIPersonas> Opponents::Named(const std::string& name) {
    for (AIPersonas persona : All())
        if (SameLetters(name, EnumName(persona)) || SameLetters(name, AIPersonalities::GetPersonality(persona)->Name))
            return persona;
    return std::nullopt;
}

std::string Opponents::NameList() {
    std::string list;
    for (AIPersonas persona : All()) list += (list.empty() ? "" : ", ") + std::string(EnumName(persona));
    return list;
}
