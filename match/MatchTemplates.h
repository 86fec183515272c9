#pragma once
// The match's object templates under the template table's names: the player character and the
// win/lose screen.

struct MatchTemplates {
    MatchTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();
};
