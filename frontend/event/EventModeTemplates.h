#pragma once
// Event mode's pieces laid out for the screen: the hidden chooser panel, the wizard's panel with
// its three steps, and the menu scene's key chord with its "EVENT MODE" label.

struct EventModeTemplates {
    EventModeTemplates() = delete;

    static constexpr const char* NumPlayersStep = "EventModeNumPlayers";
    static constexpr const char* NumberButton = "EventModeNumberButton";
    static constexpr const char* GameModeStep = "EventModeGameMode";
    static constexpr const char* ChooseMapStep = "EventModeChooseMap";
    // The map entries the wizard lists (the game registers that template with the map lists).
    static constexpr const char* MapEntry = "MapMenuItem";

    // Registers the chooser, the wizard and its steps; again changes nothing.
    static void Register();
    // The key chord and the label, in the menu scene.
    static void AddToMenuScene();
};
