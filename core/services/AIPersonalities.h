#pragma once
// The computer opponents' personalities: pace, spending thresholds and the tactics each may use.
// The seven named records are made once per process and shared, so a change to one (the guided
// tutorial slows its bot) lasts for the rest of the run; Default is a new record each time.

#include <memory>
#include <string>

#include "core/services/ColourPalette.h"

enum class AIPersonas : int {
    Default = 0,
    TutorialBot = 1,
    Normal = 2,
    SuperBot = 3,
    Defender = 4,
    CheezMaster = 5,
    Dueler = 6,
    Vedeviz = 7,
};

struct AIPersonality {
    std::string Name = "Default";
    int ColorsIndex = 1;  // palette index of the opponent's side
    float Speed = 1.1f;   // the controller waits 0.12 / Speed seconds between steps
    int AlwaysECOWhenIncomebelowThis = 2;
    int NormalZaptorWhenIncomeAboveThis = 1;
    int NormalZaptorWhenBankWillBeAboveThis = 6;
    int SuperZaptorWhenIncomeAboveThis = 3;
    int SuperZaptorWhenBankWillBeAboveThis = 18;
    float AlwaysDefendWhenBaseBelowThis = 1.0f;
    bool DefendPgens = false;
    bool SuperDefendBase = false;
    bool BuildSuperZaptors = false;
    bool WinDuels = false;
    bool DismantleSuperZaptors = false;
    bool BuildCheez = false;
    bool BuildSuperCheez = false;
};

struct AIPersonalities {
    AIPersonalities() = delete;

    // The shared record of a named personality; a new default record for Default and any other value.
    static std::shared_ptr<AIPersonality> GetPersonality(AIPersonas persona);
    // The registry's palette of the personality's ColorsIndex.
    static ColourPalette PersonaToPalette(AIPersonas persona);

    static const std::shared_ptr<AIPersonality> TutorialBot;
    static const std::shared_ptr<AIPersonality> NormalBot;
    static const std::shared_ptr<AIPersonality> Superbot;
    static const std::shared_ptr<AIPersonality> Defender;
    static const std::shared_ptr<AIPersonality> Cheezbot;
    static const std::shared_ptr<AIPersonality> Duelbot;
    static const std::shared_ptr<AIPersonality> Vedeviz;
};
