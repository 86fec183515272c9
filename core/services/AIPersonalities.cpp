/*
 * Defines the computer opponents' settings and looks them up by persona. Each named persona has
 * one shared object, built by Make at program start from a row of numbers and optional switches.
 * GetPersonality hands out that object, and PersonaToPalette uses its ColorsIndex to fetch a
 * palette.
 */
#include "core/services/AIPersonalities.h"

#include "core/References.h"

namespace {

// Rows are filled by position, so swapping two of the four thresholds still compiles. Superbot's
// 3, 19, 2, 10 mean income 3 and bank 19 for normal zaptors, 2 and 10 for super ones.
struct Row {
    const char* name;
    int colorsIndex;
    float speed;
    int normalIncome, normalBank, superIncome, superBank;
};

std::shared_ptr<AIPersonality> Make(const Row& row, void (*flags)(AIPersonality&) = nullptr) {
    auto p = std::make_shared<AIPersonality>();
    p->Name = row.name;
    p->ColorsIndex = row.colorsIndex;
    p->Speed = row.speed;
    p->NormalZaptorWhenIncomeAboveThis = row.normalIncome;
    p->NormalZaptorWhenBankWillBeAboveThis = row.normalBank;
    p->SuperZaptorWhenIncomeAboveThis = row.superIncome;
    p->SuperZaptorWhenBankWillBeAboveThis = row.superBank;
    // Runs last, so a switch function could also override row values. Switches it leaves alone
    // keep AIPersonality's defaults.
    if (flags) flags(*p);
    return p;
}

}  // namespace

const std::shared_ptr<AIPersonality> AIPersonalities::TutorialBot =
    Make({"ZaptorTron 9000", 1, 0.2f, 2, 9, 3, 18});
const std::shared_ptr<AIPersonality> AIPersonalities::NormalBot = Make({"Dozytron", 1, 0.3f, 1, 6, 3, 18});
const std::shared_ptr<AIPersonality> AIPersonalities::Superbot =
    Make({"Superbot", 5, 0.75f, 3, 19, 2, 10}, [](AIPersonality& p) { p.BuildSuperZaptors = true; });
const std::shared_ptr<AIPersonality> AIPersonalities::Defender =
    Make({"Defendron", 7, 0.7f, 2, 10, 3, 18}, [](AIPersonality& p) {
        p.DefendPgens = true;
        p.SuperDefendBase = true;
        p.BuildSuperZaptors = true;
    });
const std::shared_ptr<AIPersonality> AIPersonalities::Cheezbot =
    Make({"Cheezbot", 4, 0.6f, 1, 10, 3, 18}, [](AIPersonality& p) { p.BuildCheez = true; });
const std::shared_ptr<AIPersonality> AIPersonalities::Duelbot =
    Make({"duelomatic", 3, 0.8f, 2, 10, 2, 10}, [](AIPersonality& p) {
        p.WinDuels = true;
        p.DismantleSuperZaptors = true;
    });
const std::shared_ptr<AIPersonality> AIPersonalities::Vedeviz =
    Make({"AggroTron", 6, 1.1f, 1, 10, 3, 18}, [](AIPersonality& p) {
        p.BuildCheez = true;
        p.BuildSuperCheez = true;
    });

// The named personas are shared and not const: a change made through the returned pointer shows
// for every holder.
std::shared_ptr<AIPersonality> AIPersonalities::GetPersonality(AIPersonas persona) {
    switch (persona) {
        case AIPersonas::TutorialBot:
            return TutorialBot;
        case AIPersonas::Normal:
            return NormalBot;
        case AIPersonas::SuperBot:
            return Superbot;
        case AIPersonas::Defender:
            return Defender;
        case AIPersonas::CheezMaster:
            return Cheezbot;
        case AIPersonas::Dueler:
            return Duelbot;
        case AIPersonas::Vedeviz:
            return Vedeviz;
        case AIPersonas::Default:
            break;
    }
    // Default, or a value outside the enumeration, gets a new object on each call.
    return std::make_shared<AIPersonality>();
}

ColourPalette AIPersonalities::PersonaToPalette(AIPersonas persona) {
    // Without Refs::Ref the result is a value-initialised palette.
    return Refs::Ref ? Refs::Ref->GetPalette(GetPersonality(persona)->ColorsIndex) : ColourPalette{};
}
