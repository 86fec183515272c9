#pragma once
// The character-creator panel's template: seven body buttons (the six bodies and a mystery one),
// the chosen body's name over them, two rows of colour buttons under them, and back and next.

struct CharacterCreatorPanel {
    CharacterCreatorPanel() = delete;

    // The colour button every grid button is a copy of.
    static constexpr const char* ColourButton = "ChooseColorButton";

    static void Register();
};
