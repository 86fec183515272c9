/*
 * Picks by weight in two passes, running totals first, then a search.
 */
#include "core/Chooser.h"

#include "engine/Random.h"

int Chooser::Choose(std::vector<Choice>& choices) {
    int sum = 0;
    for (Choice& choice : choices) {
        sum += choice.Chances;
        choice.Chances = sum;
    }
    if (sum <= 0) return 0;
    const int r = engine::Random::Sim().Range(0, sum);
    // Chances 2, 0, 3 became 2, 2, 5, so r = 2 picks the third.
    for (const Choice& choice : choices)
        if (choice.Chances > r) return choice.EnumValue;
    return 0;
}
