/*
 * Builds a column of three linked buttons and registers it as the template for the
 * host/join/spectate menu. Each button sets a static flag first and then switches menu, so the
 * flag is already in place when the next menu opens.
 */
#include "app/game/HostJoinSpectateScreen.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/services/FrontEndServices.h"
#include "engine/Templates.h"
#include "frontend/menus/BigMenuItem.h"
#include "input/tweak/PanelWidgets.h"
#include "online/HostGameExtra.h"
#include "online/MatchManager.h"

namespace {

using engine::GameObject;

constexpr float Width = 420, ButtonWidth = 300, ButtonHeight = 50, Gap = 70;
// The buttons stand above the backdrop's beam across the middle of the screen.
constexpr float Raise = 60;

void BuildPanel(GameObject& root) {
    // The height comes to 70 * 3 + 40 = 250.
    root.AddComponent<engine::UIRect>()->size = {Width, Gap * 3 + 40};
    auto* panel = root.AddComponent<BigMenuItem>();
    // With Raise 60 and Gap 70 the buttons stand at y 130, 60 and -10.
    engine::Button& host = widgets::Button(&root, "Host", Constants::GetRandomString(RandomStrings::Host), {0, Raise + Gap, 0}, {ButtonWidth, ButtonHeight}, [] {
        HostGameExtra::OpenForHosting = true;
        FrontEnd().GotoMenu(Menus::HostGameOptions, true);
    });
    engine::Button& join = widgets::Button(&root, "Join", Constants::GetRandomString(RandomStrings::Join), {0, Raise, 0}, {ButtonWidth, ButtonHeight}, [] {
        // Join and Spectate open the same menu and differ only in this flag, so both set it;
        // otherwise an earlier choice would carry over.
        MatchManager::JoinAsSpectator = false;
        FrontEnd().GotoMenu(Menus::Join, true);
    });
    engine::Button& watch = widgets::Button(&root, "Spectate", Constants::GetRandomString(RandomStrings::Spectate), {0, Raise - Gap, 0}, {ButtonWidth, ButtonHeight}, [] {
        MatchManager::JoinAsSpectator = true;
        FrontEnd().GotoMenu(Menus::Join, true);
    });
    // The links run both ways between neighbours and do not wrap round from Spectate to Host.
    host.navigation.down = &join;
    join.navigation.up = &host;
    join.navigation.down = &watch;
    watch.navigation.up = &join;
    panel->Starter = &host;
}

}  // namespace

void HostJoinSpectateScreen::Register() { engine::Templates::Register(Prefabs().JoinHostSpectate, BuildPanel); }
