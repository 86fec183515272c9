#pragma once
// The menu tree: for every menu, its name, where "back" leads from it (none: the builder leaves
// the back target as it was) and whether the title logo shows while it is open.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/FrontEndServices.h"

struct MenuTreeEntry {
    Menus menu;
    std::string_view name;
    std::optional<Menus> back;
    bool title;
};

struct MenuTree {
    MenuTree() = delete;

    static constexpr int Count = static_cast<int>(Menus::EventModeLobby) + 1;

    static const std::array<MenuTreeEntry, Count>& All();
    static const MenuTreeEntry& Of(Menus menu);
    // The menu of that name ("MainMenu", "Options"...); none for an unknown name.
    static std::optional<Menus> Named(std::string_view name);
    // Every menu's name, in the tree's order.
    static std::vector<std::string> Names();
};
