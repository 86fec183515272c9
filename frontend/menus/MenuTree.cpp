/*
 * Keeps the menu graph in one constant table whose row number equals the menu's enum value. That
 * rule lets Of index the table directly, and a compile-time check enforces it; Named searches the
 * same rows by text, and Names copies their texts out. Nothing here changes at run time, so the
 * calls may come in any order.
 */
#include "frontend/menus/MenuTree.h"

namespace {

using M = Menus;
// Stands for an empty back target, which makes such rows easy to tell from those that lead
// somewhere.
constexpr std::optional<Menus> Kept = std::nullopt;

// Count is taken from EventModeLobby, so that must stay the last enumerator: a menu added after it
// would not enlarge the table, and Of would answer with GameLoaded for it.
constexpr std::array<MenuTreeEntry, MenuTree::Count> Tree = {{
    {M::GameLoaded, "GameLoaded", Kept, true},
    {M::StartMenu, "StartMenu", M::ExitGame, true},
    {M::MainMenu, "MainMenu", M::ExitGame, true},
    {M::PlayMenu, "PlayMenu", M::MainMenu, true},
    {M::Online, "Online", M::PlayMenu, true},
    {M::CustomMatch, "CustomMatch", M::Online, true},
    {M::VsAI, "VsAI", Kept, true},
    {M::Options, "Options", M::MainMenu, false},
    {M::Audio, "Audio", M::Options, true},
    {M::Language, "Language", M::Options, false},
    {M::WinLose, "WinLose", Kept, true},
    {M::WinLoseQuitOnly, "WinLoseQuitOnly", Kept, true},
    {M::VS, "VS", Kept, true},
    {M::Join, "Join", M::Online, false},
    {M::ChangeName, "ChangeName", M::Options, false},
    {M::KeyBinds, "KeyBinds", M::Options, false},
    {M::ChooseAI, "ChooseAI", M::PlayMenu, false},
    {M::KickStarter, "KickStarter", M::MainMenu, false},
    {M::Thanks, "Thanks", M::MainMenu, false},
    {M::HostJoinSpectate, "HostJoinSpectate", M::MainMenu, false},
    {M::ThankPeople, "ThankPeople", M::MainMenu, false},
    {M::CustomiseCharacter, "CustomiseCharacter", M::Options, false},
    {M::OldVersionNoOnline, "OldVersionNoOnline", M::PlayMenu, false},
    {M::ExitGame, "ExitGame", M::MainMenu, true},
    {M::HostGameOptions, "HostGameOptions", M::PlayMenu, true},
    {M::ExitMatch, "ExitMatch", Kept, true},
    {M::Lobby, "Lobby", M::Online, false},
    {M::SwapAccount, "SwapAccount", M::Options, true},
    {M::ReplayViewer, "ReplayViewer", M::ExtraStuff, false},
    {M::ExtraStuff, "ExtraStuff", M::MainMenu, true},
    {M::CharacterCreator, "CharacterCreator", M::Options, true},
    {M::EventModeLobby, "EventModeLobby", M::MainMenu, false},
}};

// Catches swapped rows and also a forgotten one. With a row missing, the array's last entry is
// zero-filled, so its menu value of 0 differs from its index and the build stops.
constexpr bool InValueOrder() {
    for (int i = 0; i < MenuTree::Count; ++i)
        if (static_cast<int>(Tree[i].menu) != i) return false;
    return true;
}
static_assert(InValueOrder(), "the tree lists every menu at its value");

}  // namespace

const std::array<MenuTreeEntry, MenuTree::Count>& MenuTree::All() {
    return Tree;
}

// A value outside the table, such as -1 or Count, gets the GameLoaded row, so the returned
// reference refers to a real entry whatever is cast to Menus.
const MenuTreeEntry& MenuTree::Of(Menus menu) {
    const int at = static_cast<int>(menu);
    return Tree[at >= 0 && at < Count ? at : static_cast<int>(Menus::GameLoaded)];
}

// The comparison is exact and case-sensitive: "Options" is found, "options" is not.
std::optional<Menus> MenuTree::Named(std::string_view name) {
    for (const MenuTreeEntry& entry : Tree)
        if (entry.name == name) return entry.menu;
    return std::nullopt;
}

std::vector<std::string> MenuTree::Names() {
    std::vector<std::string> names;
    for (const MenuTreeEntry& entry : All()) names.emplace_back(entry.name);
    return names;
}
