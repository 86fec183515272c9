/*
 * Builds the help and video buttons in the top right corner, with a help panel below them. Build
 * creates everything under one root, which stays hidden until Show turns it on through the
 * Instance. A click reaches ClickTarget, whose onClick passes it to the HelpButton or
 * LinkToTutorialVid component on the root.
 */
#include "tutorial/TutorialButtons.h"

#include <string>

#include "core/Constants.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "tutorial/TutorialUI.h"

namespace {

constexpr engine::Vector2 ButtonSize{56, 48};
constexpr float ButtonGap = 8, Edge = 16;
const engine::Color LitColour{0.16f, 0.2f, 0.32f, 1};

// A key that is not found gives an empty string, which leaves an empty line in the help text and
// no failure.
std::string Text(ConTuteMsgs key) {
    const MultiLangMessage* found = Constants::ConTuteMessages().Find(key);
    return found ? found->GetString() : std::string();
}

// How to move and act (as the guided tutorial words it for this build), then the goal.
std::string HelpText() {
    using M = ConTuteMsgs;
    return Text(Constants::DemoBuild ? M::MoveControlsGamePad : M::MoveControls) + "\n" +
           Text(Constants::DemoBuild ? M::ActionControlsGamePad : M::ActionControls) + "\n" + Text(M::GoalIsDestroy);
}

// x and y are the button's centre on the canvas. The label gets the same numbers although it is a
// child of the box, so they are not offsets from the parent.
ClickTarget* MakeButton(const char* name, engine::GameObject& parent, float x, float y, const char* label,
                        std::function<void()> onClick) {
    engine::Image* look = TutorialUI::Box(name, parent, x, y, ButtonSize, TutorialUI::PanelColour);
    engine::Text* text = TutorialUI::Label("Label", *look->gameObject(), x, y, ButtonSize, 28);
    text->text = label;
    text->color = TutorialUI::HintColour;
    auto* target = look->gameObject()->AddComponent<ClickTarget>();
    target->look = look;
    target->onClick = std::move(onClick);
    return target;
}

}  // namespace

void ClickTarget::OnPointerClick() {
    // A target without an action is allowed; calling an empty std::function would throw.
    if (onClick) onClick();
}

void ClickTarget::Light(bool on) {
    if (engine::Image* image = look.get()) image->color = on ? LitColour : TutorialUI::PanelColour;
}

void TutorialButtons::Show(bool shown) {
    // Before Build has run, or once the buttons are gone, this does nothing.
    if (TutorialButtons* buttons = Instance.get()) buttons->gameObject()->SetActive(shown);
}

TutorialButtons* TutorialButtons::Build() {
    const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    engine::GameObject* root = engine::CreateGameObject("TutorialButtons");
    auto* buttons = root->AddComponent<TutorialButtons>();
    Instance = buttons;

    // Positions are centres counted in from the top right corner. On a canvas of 1280 by 720, y is
    // 720 - 16 - 24 = 680, helpX is 1280 - 16 - 28 = 1236 and videoX is 1236 - 56 - 8 = 1172.
    const float y = h - Edge - ButtonSize.y / 2;
    const float helpX = w - Edge - ButtonSize.x / 2, videoX = helpX - ButtonSize.x - ButtonGap;
    // Under the buttons, as wide as the longest line needs (texts are not wrapped).
    const float panelY = y - ButtonSize.y / 2 - 80;
    engine::Image* panel = TutorialUI::Box("HelpPanel", *root, w / 2, panelY, {w * 0.72f, 140}, TutorialUI::PanelColour);
    TutorialUI::Label("HelpText", *panel->gameObject(), w / 2, panelY, {w * 0.7f, 130}, 20)->text = HelpText();
    // The panel is hidden on its own account as well as through the root, so Show(true) brings up
    // the buttons without the help text.
    panel->gameObject()->SetActive(false);

    buttons->Help = root->AddComponent<HelpButton>();
    buttons->Help->Help = panel->gameObject();
    buttons->Video = root->AddComponent<LinkToTutorialVid>();
    // The action holds a handle to the component, so a click after the component has gone is
    // ignored.
    buttons->HelpTarget = MakeButton("HelpButton", *root, helpX, y, "?", [help = buttons->Help] {
        if (help) help->HelpButtonPressed();
    });
    // The play sign.
    buttons->VideoTarget = MakeButton("VideoButton", *root, videoX, y, "\xe2\x96\xb6", [video = buttons->Video] {
        if (video) video->TutorialButtonPressed();
    });
    root->SetActive(false);
    return buttons;
}
