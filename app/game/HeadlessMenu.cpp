/*
 * Opens one menu by name, plays the script on it and prints what is on screen as a single line.
 * RunHeadlessMenu drives the run through HeadlessGame, and the helpers above it each turn one part
 * of the final state into text, empty when there is nothing to tell.
 */
#include "app/game/HeadlessMenu.h"

#include <cstdio>
#include <optional>

#include "app/game/GameStart.h"
#include "app/game/HeadlessStart.h"
#include "app/game/NameChoice.h"
#include "core/Constants.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "frontend/menus/MenuSceneMan.h"
#include "frontend/menus/MenuSpawner.h"
#include "frontend/menus/MenuTree.h"
#include "frontend/menus/MyMenuItem.h"
#include "maps/MapMenuItem.h"
#include "maps/PopulateDefaultMapsList.h"
#include "match/GameMaster.h"

namespace {

// A row without a label text still gets a placeholder, so the list keeps one entry per row, as in
// "Play, (panel or control)".
std::string RowsShown() {
    std::string rows;
    const MenuSceneMan* scene = MenuSceneMan::Instance.get();
    const MenuSpawner* spawner = scene ? scene->Spawner.get() : nullptr;
    if (!spawner) return rows;
    for (const auto& row : spawner->CurrentMenu) {
        const MyMenuItem* item = row.get();
        const engine::Text* label = item ? item->Text.get() : nullptr;
        if (!rows.empty()) rows += ", ";
        rows += label && !label->text.empty() ? label->text : "(panel or control)";
    }
    return rows;
}

// The entries of the map lists on screen, the chosen ones marked with "*".
std::string MapsShown() {
    std::string maps;
    for (const PopulateDefaultMapsList* list : engine::FindObjectsOfType<PopulateDefaultMapsList>())
        for (const MapMenuItem* entry : list->Entries()) {
            // The first entry brings the lead-in and later ones a comma, across all lists: two
            // entries with the first chosen give "; maps: *A, B".
            maps += maps.empty() ? "; maps: " : ", ";
            if (entry->BG && entry->BG->enabled()) maps += "*";
            maps += entry->MapName ? entry->MapName->text : std::string("(no name)");
        }
    return maps;
}

// A local match the menus started (the event wizard's, the host-game menu's): its players.
std::string MatchStarted(const engine::World& world) {
    // A launcher can exist while the menus are still open, so the arena must also be the active
    // scene.
    const GameMaster* gm = GameMaster::Current();
    if (world.activeScene() != Constants::SceneName_Arena || !gm || !gm->_Match ||
        gm->_Match->MatchType != SpecialMatchType::Local)
        return {};
    return "; local match of " + std::to_string(gm->_Match->Players.size()) + " players";
}

}  // namespace

bool RunHeadlessMenu(const MenuRun& run, std::string& error, PictureTaker takePicture) {
    const std::optional<Menus> menu = MenuTree::Named(run.menu);
    if (!menu) {
        error = UnknownName("menu", run.menu, MenuTree::Names());
        return false;
    }
    const bool picture = !run.screenshot.empty();
    HeadlessGame game(run.seed, picture);
    engine::World& world = game.World();
    if (!game.ReadScript(run.script, error)) return false;
    GameStart::BeginInMenus(*menu);
    // This frame runs on the main menu before the named one is opened. It bypasses Play, so
    // neither run.frames nor the script counts it: script frame 0 is the first frame after
    // OpenMenu.
    world.RunFrame();
    GameStart::OpenMenu(*menu);
    const bool shown = picture ? game.PlayIntoPicture(takePicture, run.frames, run.screenshot, error)
                               : game.Play(run.frames, error);
    if (!shown) return false;
    // The menu's name is read back from the scene, since the script may have moved on from
    // run.menu.
    std::printf("beamfield: scene %s, %d frames, menu %s: %s%s%s\n", world.activeScene().c_str(),
                engine::Time::frameCount(), std::string(MenuTree::Of(MenuSceneMan::GetCurrentMenu()).name).c_str(),
                RowsShown().c_str(), MapsShown().c_str(), MatchStarted(world).c_str());
    return true;
}
