#pragma once
// Switches the automatic matchmaking widget off in the arena, in the map editor, in the Lobby
// menu and while another online activity runs (a lobby, hosting, a live session), and on again
// everywhere else. It looks at all three every frame and acts when one changes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class Automatcher;

class AutoMatcherToggler : public engine::Component {
public:
    engine::Handle<::Automatcher> Automatcher;
    std::vector<std::string> forbiddenSceneNames = {Constants::SceneName_Arena, Constants::SceneName_MapMaker};
    std::vector<Menus> forbiddenMenus = {Menus::Lobby};
    // The open menu, given by the menu scene; none while no menu is open.
    std::function<std::optional<Menus>()> CurrentMenu;

    void SetOnOff();

protected:
    void Update() override;

private:
    std::optional<std::string> scene_;
    std::optional<Menus> menu_;
    bool otherActivity_ = false;
};
