#pragma once
// The templates of the match's screens: the count-in's versus splash, the win/lose screen with its
// two sides and their rematch ticks, and the win/lose menu. Their art is drawn later.

struct MatchScreenTemplates {
    MatchScreenTemplates() = delete;

    // Registering again replaces the factories.
    static void Register();
};
