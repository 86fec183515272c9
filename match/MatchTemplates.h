#pragma once
// The match's object templates under the template table's names: the player character and the
// match's screens.

struct MatchTemplates {
    MatchTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();
};
