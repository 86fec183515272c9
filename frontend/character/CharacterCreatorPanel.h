#pragma once
// The character-creator panel's template: seven body buttons (the six bodies and a mystery one),
// the chosen body's name over them, two rows of colour buttons under them, and back and next.
// Typing one of its words while it is open offers that set of colours (the panel is made again).

struct CharacterCreatorPanel {
    CharacterCreatorPanel() = delete;

    // The colour button every grid button is a copy of.
    static constexpr const char* ColourButton = "ChooseColorButton";

    // The words of the three colour sets (ChooseColorPaletter's Bot, All and Goth sets).
    static constexpr const char* BotColoursWord = "botcolours";
    static constexpr const char* AllColoursWord = "allcolours";
    static constexpr const char* GothColoursWord = "gothcolours";

    static void Register();
};
