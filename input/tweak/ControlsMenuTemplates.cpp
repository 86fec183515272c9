/*
 * Builds the controls panels in code: each Build function fills the root object it is given, and
 * Register ties it to a template name. The menu panel carries AllControls and three pages; the
 * arena overlay combines the tuning panel with one input's key binds. The key-bind and tuning
 * lists get only their containers here, and their own components fill them in Populate. Listeners
 * that belong to a component capture a handle and test it before use. After values change,
 * RefreshAll brings the existing lists and outlines back in line.
 */
#include "input/tweak/ControlsMenuTemplates.h"

#include "core/Constants.h"
#include "core/Prefabs.h"
#include "core/services/FrontEndServices.h"
#include "engine/Screen.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "input/tweak/ControlsMenu.h"
#include "input/tweak/KeyBindsPage.h"
#include "input/tweak/PanelLayout.h"
#include "input/tweak/PanelWidgets.h"
#include "input/tweak/TweakControls.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using widgets::Box;
using widgets::Label;

const engine::Color Panel(0.05f, 0.07f, 0.14f, 0.94f);
// The arena's overlays let the match show through.
const engine::Color OverArena(0.05f, 0.07f, 0.14f, 0.8f);
constexpr float RowWidth = 880;
constexpr float KeyRowWidth = 400;
constexpr float KeyLabelGap = 12;

// The screen size is read once, when the panel is built.
void CentreOnScreen(GameObject& root) {
    root.transform().SetPosition(
        {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2, 0});
}

const std::string& Txt(RandomStrings key) {
    return Constants::GetRandomString(key);
}

void BuildKeyBindTitle(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {KeyRowWidth, PanelLayout::RowHeight};
    Label(root, "", 24);
}

void BuildKeyBindRow(GameObject& root) {
    auto* row = root.AddComponent<ChangeControlButton>();
    // The click listener outlives this function, so it keeps its own copy of the handle and does
    // nothing once the row is gone.
    const engine::Handle<ChangeControlButton> self(row);
    widgets::Button(&root, "Button", "", {}, {KeyRowWidth, PanelLayout::RowHeight - 4}, [self] {
        if (ChangeControlButton* button = self.get()) button->ButtonHit();
    });
    // The two labels share the room inside the frame's side bars (8% of the row's width each),
    // a gap kept from the bars so that no key name runs into one.
    const float half = KeyRowWidth * (0.5f - 0.08f) - KeyLabelGap;
    // Here half is 400 * 0.42 - 12 = 156. The labels are centred at -78 and 78 and cover -156 to 0
    // and 0 to 156, while the side bars begin 168 from the middle.
    row->ControlText = &Label(Box(&root, "Control", {-half / 2, 0, 0}, {half, 30}), "", 20);
    row->CurrentUsedKey = &Label(Box(&root, "Key", {half / 2, 0, 0}, {half, 30}), "", 20);
}

// The prompt shown while a key-bind screen waits for a key, and the rest of the screen it hides.
void KeyPrompt(GameObject& page, ChangeKeyBinds& changer, GameObject& rest, float width) {
    // The prompt hangs from the page and not from rest, because ChangeKeyBinds fades rest out
    // while the prompt is showing.
    GameObject& prompt = Box(&page, "Message", {0, 0, 0}, {width, 80});
    Label(prompt, Txt(RandomStrings::PressKey), 40);
    prompt.SetActive(false);
    changer.Message = &prompt;
    changer.EverythingElse = &rest;
}

GameObject& KeyBindsPage(GameObject& panel) {
    GameObject& page = Box(&panel, "KeyBinds", {0, 0, 0}, {RowWidth, 480});
    auto* changer = page.AddComponent<ChangeKeyBinds>();
    // Placed 200 above the middle of a page 480 high, so the list starts 40 below the page's top
    // edge and grows downwards from there.
    GameObject& rest = Box(&page, "EverythingElse", {0, 200, 0}, {RowWidth, 40});
    auto* list = rest.AddComponent<PopulateKeybinds>();
    list->titleprefab = ControlsMenuTemplates::KeyBindTitle;
    list->keymapprefab = ControlsMenuTemplates::KeyBindRow;
    list->changer = changer;
    KeyPrompt(page, *changer, rest, 600);
    return page;
}

// One input's key binds, for trying a bind while moving in the arena.
void OneInputKeyBinds(GameObject& parent, Vector3 at, int input) {
    constexpr float Width = KeyRowWidth;
    GameObject& page = Box(&parent, "InputKeyBinds", at, {Width, 440});
    widgets::Fill(page, OverArena);
    auto* changer = page.AddComponent<ChangeKeyBinds>();
    GameObject& rest = Box(&page, "EverythingElse", {0, 190, 0}, {Width, 40});
    auto* list = rest.AddComponent<ChangeControlPlayer>();
    list->manager = changer;
    list->ControlButton = ControlsMenuTemplates::KeyBindRow;
    list->inputnum = input;
    list->Title = &Label(rest, "", 24);
    // ChangeControlPlayer::Populate clears this container each time before refilling it, so
    // nothing that has to last may be put inside.
    list->ButtonsParent = &Box(&rest, "Buttons", {0, -20, 0}, {Width, 10});
    KeyPrompt(page, *changer, rest, Width);
}

GameObject& SchemesPage(GameObject& panel) {
    GameObject& page = Box(&panel, "Schemes", {0, 0, 0}, {RowWidth, 480});
    auto* schemes = page.AddComponent<Schemes>();
    GameObject& list = Box(&page, "List", {0, 160, 0}, {RowWidth, 40});
    PanelLayout layout(list.transform());
    // FreeMove is taken as the last scheme, as it is in SwitchControlScheme::Label. A scheme added
    // behind it needs both bounds moved.
    for (int i = 0; i <= static_cast<int>(ControlSchemes::FreeMove); ++i) {
        // Four schemes share a group, and groups count from 1: schemes 0 to 3 go into group 1, and
        // scheme 4 starts group 2.
        if (i % 4 == 0) layout.Start(i / 4 + 1);
        const auto scheme = static_cast<ControlSchemes>(i);
        GameObject& slot = Box(&list, "Scheme", {}, {380, 60});
        auto* button = slot.AddComponent<SwitchControlScheme>();
        button->SwitchtoThisScheme = scheme;
        button->schemes = schemes;
        const engine::Handle<SwitchControlScheme> self(button);
        widgets::Button(&slot, "Button", SwitchControlScheme::Label(scheme), {}, {360, 50}, [self] {
            if (SwitchControlScheme* chosen = self.get()) chosen->ButtonPressed();
        }, 24);
        // The outline reaches 8 pixels past the button at the sides and 4 above and below, and
        // still fits the 380 by 60 slot. It ignores raycasts so that the button beneath it can be
        // clicked.
        GameObject& outline = Box(&slot, "Outline", {}, {376, 58});
        widgets::Fill(outline, AllControls::TabOn, "Frame").raycastTarget = false;
        button->Outline = &outline;
        // Schemes::UnHighLightAll reaches only the buttons in this list; one left out would keep
        // its outline after another is chosen.
        schemes->SchemeButtons.emplace_back(button);
        layout.Place(slot, 70);
    }
    // Linking waits until every slot has been placed, since it joins the placed controls to each
    // other.
    layout.LinkNavigation();
    return page;
}

GameObject& TweaksPage(GameObject& panel) {
    GameObject& page = Box(&panel, "Tweaks", {0, 0, 0}, {RowWidth, 480});
    auto* tuning = page.AddComponent<ControlVariablesPanel>();
    // Only an empty container, 25 below the page's top edge; ControlVariablesPanel puts the rows
    // in.
    tuning->Content = &Box(&page, "Content", {0, 215, 0}, {RowWidth, 10});
    return page;
}

void BuildControlsMenu(GameObject& root) {
    CentreOnScreen(root);
    root.AddComponent<engine::UIRect>()->size = {RowWidth + 120, 640};
    widgets::Fill(root, Panel);
    auto* tabs = root.AddComponent<AllControls>();
    const engine::Handle<AllControls> self(tabs);
    // The order has to match the pages assigned to Tabs below, because a button's place in this
    // list is the index it passes to GotoTab.
    const RandomStrings names[] = {RandomStrings::KeyBinds, RandomStrings::Controls, RandomStrings::Options};
    std::vector<engine::Selectable*> tabButtons;
    for (int i = 0; i < 3; ++i) {
        // The tabs sit at x = -260, 0 and 260; at 240 wide, that leaves 20 pixels between
        // neighbours.
        engine::Button& button = widgets::Button(&root, "Tab", Txt(names[i]), {static_cast<float>(i - 1) * 260, 275, 0},
                                                 {240, 50}, [self, i] {
                                                     if (AllControls* all = self.get()) all->GotoTab(i);
                                                 }, 24);
        tabs->TabButtons.emplace_back(button.GetComponent<engine::Image>());
        tabButtons.push_back(&button);
    }
    // Sideways links only, with no wrap from the last tab to the first. The links down into a page
    // and back up change with the open page, so GotoTab sets them.
    for (std::size_t i = 0; i < tabButtons.size(); ++i) {
        if (i > 0) tabButtons[i]->navigation.left = tabButtons[i - 1];
        if (i + 1 < tabButtons.size()) tabButtons[i]->navigation.right = tabButtons[i + 1];
    }
    // The braces evaluate from left to right, so the pages are also created in tab order.
    // AllControls::Start then closes all but the first.
    tabs->Tabs = {&KeyBindsPage(root), &SchemesPage(root), &TweaksPage(root)};
    widgets::Button(&root, "Back", Txt(RandomStrings::Back), {0, -290, 0}, {200, 44},
                    [] { FrontEnd().GotoMenu(Menus::Options, false); }, 24);
}

// The arena's overlay: the tuning rows at the right edge, over the arena, the pointer working them,
// and input 1's key binds at the left edge.
void BuildTweakOverlay(GameObject& root) {
    // On a screen 1920 wide the centre is 1480, so the tuning panel covers 1040 to 1920.
    const float centre = static_cast<float>(engine::Screen::width()) - RowWidth / 2;
    root.transform().SetPosition({centre, static_cast<float>(engine::Screen::height()) / 2, 0});
    // The key binds are placed relative to the root: 200 - 1480 = -1280 puts their middle at
    // screen x = 200, covering 0 to 400. At a width of 1280 the two panels just touch.
    OneInputKeyBinds(root, {KeyRowWidth / 2 - centre, 0, 0}, 1);
    root.AddComponent<engine::UIRect>()->size = {RowWidth, 560};
    widgets::Fill(root, OverArena);
    auto* tuning = root.AddComponent<ControlVariablesPanel>();
    tuning->Content = &Box(&root, "Content", {0, 250, 0}, {RowWidth, 10});
}

// Both kinds of tuning row share these texts. Title and description cover x from -430 to -70,
// clear of the slider or toggle on the right, and they meet at y = -4: the title spans -4 to 24,
// the description -24 to -4.
void TweakRowTexts(GameObject& root, TweakControls& row) {
    row.Title = &Label(Box(&root, "Title", {-250, 10, 0}, {360, 28}), "", 22, engine::TextAnchor::MiddleLeft);
    row.Description = &Label(Box(&root, "Description", {-250, -14, 0}, {360, 20}), "", 13, engine::TextAnchor::MiddleLeft);
}

void BuildTweakFloat(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {RowWidth, ControlVariablesPanel::RowHeight};
    auto* row = root.AddComponent<TweakControls>();
    TweakRowTexts(root, *row);
    // The slider covers 50 to 310 and the number 320 to 420, within the row's half width of 440.
    engine::Slider& slider = widgets::Slider(&root, "Slider", {180, 0, 0}, {260, 22});
    const engine::Handle<TweakControls> self(row);
    // The new value is not passed on: SliderMoved takes no argument, and the row has the slider
    // itself in Tweaker.
    slider.onValueChanged.AddListener([self](float) {
        if (TweakControls* tweak = self.get()) tweak->SliderMoved();
    });
    row->Tweaker = &slider;
    row->Number = &Label(Box(&root, "Number", {370, 0, 0}, {100, 28}), "", 20);
}

void BuildTweakBool(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {RowWidth, ControlVariablesPanel::RowHeight};
    auto* row = root.AddComponent<TweakControlBool>();
    TweakRowTexts(root, *row);
    engine::Toggle& toggle = widgets::Toggle(&root, "Toggle", {180, 0, 0}, {34, 34});
    const engine::Handle<TweakControlBool> self(row);
    // As with the slider, the row is only told that something changed and has the toggle in
    // TheToggle.
    toggle.onValueChanged.AddListener([self](bool) {
        if (TweakControlBool* tweak = self.get()) tweak->ToggleChanged();
    });
    row->TheToggle = &toggle;
}

void BuildBar(GameObject& root) {
    // Leaves 20 pixels free at each end of a row.
    root.AddComponent<engine::UIRect>()->size = {RowWidth - 40, 2};
    widgets::Fill(root, engine::Color(1, 1, 1, 0.15f)).raycastTarget = false;
}

void BuildResetButton(GameObject& root) {
    root.AddComponent<engine::UIRect>()->size = {RowWidth, PanelLayout::RowHeight};
    widgets::Button(&root, "Reset", Txt(RandomStrings::Reset), {}, {200, PanelLayout::RowHeight - 4}, [] {
        // The reset has to come first, since RefreshAll rebuilds the rows from the live values.
        ResetAllConrtrolPrefs::ResetButtonPressed();
        ControlsMenuTemplates::RefreshAll();
    });
}

}  // namespace

void ControlsMenuTemplates::Register() {
    // A default Prefabs supplies the names. EnterTweak falls back on the same default when there
    // is no Refs::Ref, so the overlay is found under the same name there.
    const Prefabs names;
    engine::Templates::Register(names.MenuKeyBinds, BuildControlsMenu);
    engine::Templates::Register(names.TweakControlsAndroid, BuildTweakOverlay);
    engine::Templates::Register(names.ControlTweakFloat, BuildTweakFloat);
    engine::Templates::Register(names.ControlTweakBool, BuildTweakBool);
    engine::Templates::Register(names.ControlTweakBar, BuildBar);
    engine::Templates::Register(names.ControlResetButton, BuildResetButton);
    engine::Templates::Register(KeyBindTitle, BuildKeyBindTitle);
    engine::Templates::Register(KeyBindRow, BuildKeyBindRow);
}

// Passing true includes inactive objects, so lists behind a closed tab are brought up to date as
// well. Populate discards the old rows, so do not hold on to a row across this call.
void ControlsMenuTemplates::RefreshAll() {
    for (PopulateKeybinds* list : engine::FindObjectsOfType<PopulateKeybinds>(true)) list->Populate();
    for (ChangeControlPlayer* list : engine::FindObjectsOfType<ChangeControlPlayer>(true)) list->Populate();
    for (ControlVariablesPanel* panel : engine::FindObjectsOfType<ControlVariablesPanel>(true)) panel->Populate();
    // The scheme buttons are not rebuilt. Each outline is set from the comparison alone, so the
    // result does not depend on which one was lit before.
    for (SwitchControlScheme* scheme : engine::FindObjectsOfType<SwitchControlScheme>(true))
        if (engine::GameObject* outline = scheme->Outline.get())
            outline->SetActive(scheme->SwitchtoThisScheme == Constants::LocalControlScheme);
}
