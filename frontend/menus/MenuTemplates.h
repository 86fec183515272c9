#pragma once
// The menu pieces made from templates: the standard text row, the volume row, the arena's in-match
// menu, the replay viewer and the old-version notice; and which template each panel menu of the
// tree is made from.

#include <string>

#include "core/services/FrontEndServices.h"

struct MenuTemplates {
    MenuTemplates() = delete;

    static constexpr const char* Row = "MenuItemPrefab";
    static constexpr const char* VolumeRow = "MenuVolumePrefab";

    static constexpr float RowWidth = 420;
    static constexpr float RowHeight = 52;
    static constexpr int FontSize = 32;

    // Registers the templates above; again changes nothing.
    static void Register();
    // The panel template of a panel menu (in the running registry's template table); null for
    // the menus built from rows or from nothing.
    static const std::string* PanelOf(Menus menu);
};
