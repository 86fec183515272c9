#pragma once
// The object templates the maps make things from (the playable-area volume). Registered once at
// start-up, before any scene builds a map.

struct MapTemplates {
    MapTemplates() = delete;

    static void Register();
};
