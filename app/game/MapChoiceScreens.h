#pragma once
// The map choice pieces laid out for the menus: the map list entry (name beside its preview
// picture, lit while chosen or focused), a map list, the procedural options panel, and the
// host-game menu ("ExtraHostGame") that puts them together with the players-per-team counter and
// the button that starts the match.

struct MapChoiceScreens {
    MapChoiceScreens() = delete;

    static constexpr const char* EntryTemplate = "MapMenuItem";

    // Registers the entry template and the host-game menu panel.
    static void Register();
};
