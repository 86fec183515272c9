#pragma once
// The map choice pieces laid out for the menus: the map list entry (name beside its preview
// picture, lit while chosen or focused), a map list, the procedural options panel, and the
// host-game menu ("ExtraHostGame") that puts them together with the players-per-team counter and
// the button that starts the match.

#include "engine/GameObject.h"

class PCGMapOptionsUI;
class PopulateDefaultMapsList;

struct MapChoiceScreens {
    MapChoiceScreens() = delete;

    static constexpr const char* EntryTemplate = "MapMenuItem";

    // A list under parent, its first entry at the parent's origin. local: the list of local play
    // (the built-in maps, then Random and Procedural; no resource maps).
    static PopulateDefaultMapsList& MapList(engine::GameObject& parent, bool local);
    // The panel under parent, hidden until the Procedural map type is chosen.
    static PCGMapOptionsUI& ProceduralOptions(engine::GameObject& parent);

    // Registers the entry template and the host-game menu panel.
    static void Register();
};
