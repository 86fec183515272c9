#pragma once
// The ways back in the menu scene: Escape (the device's back button arrives as Escape) goes back
// one menu, except in the lobby, which handles it itself; panels' back buttons go back one frame
// later; and two small scene buttons load a scene or open the second community link.

#include <string>

#include "core/Constants.h"
#include "engine/Component.h"

class EscToQuit : public engine::Component {
protected:
    void Update() override;
};

class GoBackMenuInOneFrame : public engine::Component {
public:
    void BackButtonPressed();

private:
    engine::Routine BackNextFrame();
};

class GotoScene : public engine::Component {
public:
    std::string SceneName = Constants::SceneName_MainMenu;
    void ButtonPressed();
};

struct GotoSecret {
    GotoSecret() = delete;
    static void ButtonPressed();
};
