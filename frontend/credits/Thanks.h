#pragma once
// The credits: the people thanked (with a line each, or a name alone), the crowdfunding backers,
// the panels that show them and the links page, whose back buttons return to the main menu one
// frame later.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"

struct OneThank {
    std::string Name;
    std::string Description;
};

class OneThankRow : public engine::Component {
public:
    engine::Handle<engine::Text> Name, Description;

    // A name without a description shows as a single line.
    void Init(const OneThank& who);
};

// A panel whose back button goes to the main menu on the next frame.
class MainMenuBackPanel : public engine::Component {
public:
    void BackButtonPressed();

private:
    engine::Routine BackNextFrame();
};

class ThanksMenu : public MainMenuBackPanel {};

class KickStarterMenuUI : public MainMenuBackPanel {
public:
    // The thanks page and the crowdfunding page together.
    void KickStarterPressed();
    void ItchPressed();
    void GamejoltPressed();
};

class ThanksPeopleMenu : public MainMenuBackPanel {
public:
    engine::Handle<engine::GameObject> OneThankGob, ContentParent;

    static const std::array<OneThank, 19>& AllThanks();
    static const std::array<const char*, 51>& KickThank();

protected:
    // Fills the list: the thanks, then the backers, then drops the template row.
    void Start() override;
};
