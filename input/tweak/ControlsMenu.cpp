/*
 * Switches the pages of the controls menu and puts a chosen control scheme into effect. GotoTab
 * closes every page before it opens one and joins the tab buttons to that page for keyboard and
 * pad navigation. A pressed scheme button writes the shared Constants::LocalControlScheme first,
 * then informs the on-screen controls and the players, stores the choice and refreshes the lists.
 */
#include "input/tweak/ControlsMenu.h"

#include "core/Constants.h"
#include "core/References.h"
#include "engine/GameObject.h"
#include "engine/UISelectables.h"
#include "engine/World.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "input/touch/OnscreenControls.h"
#include "input/tweak/ControlsMenuTemplates.h"
#include "match/Player.h"

void AllControls::GotoTab(int index) {
    for (const auto& tab : Tabs)
        if (engine::GameObject* page = tab.get()) page->SetActive(false);
    for (const auto& button : TabButtons)
        if (engine::Image* image = button.get()) image->color = TabOff;
    // A negative index leaves all pages closed and no tab lit. Pages and buttons are bounded
    // separately below, so the two lists may differ in length.
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (at < Tabs.size())
        if (engine::GameObject* page = Tabs[at].get()) page->SetActive(true);
    if (at >= TabButtons.size()) return;
    engine::Image* image = TabButtons[at].get();
    if (!image) return;
    image->color = TabOn;
    // Down from the tabs leads into the page open now, and up from its first control back.
    engine::GameObject* page = at < Tabs.size() ? Tabs[at].get() : nullptr;
    // A page without a control gives null here, which clears the tabs' downward link instead of
    // leaving it on the page just closed.
    engine::Selectable* first = page ? page->GetComponentInChildren<engine::Selectable>() : nullptr;
    for (const auto& button : TabButtons)
        if (engine::Image* tab = button.get())
            if (auto* control = tab->gameObject()->GetComponent<engine::Selectable>()) control->navigation.down = first;
    if (first) first->navigation.up = image->gameObject()->GetComponent<engine::Selectable>();
}

void AllControls::OnDisable() {
    SaveAndLoadControlPrefs::SaveAllControls();
}

void Schemes::UnHighLightAll() {
    for (const auto& button : SchemeButtons)
        if (SwitchControlScheme* scheme = button.get())
            if (engine::GameObject* outline = scheme->Outline.get()) outline->SetActive(false);
}

const std::string& SwitchControlScheme::Label(ControlSchemes scheme) {
    static const std::string none;
    const int index = static_cast<int>(scheme);
    if (index < 0 || index > static_cast<int>(ControlSchemes::FreeMove)) return none;
    // The scheme names must follow SchemeClassic in the same order as ControlSchemes: the scheme
    // with value 2 takes the string two places after SchemeClassic.
    return Constants::GetRandomString(static_cast<RandomStrings>(static_cast<int>(RandomStrings::SchemeClassic) + index));
}

void SwitchControlScheme::Start() {
    if (engine::GameObject* outline = Outline.get()) outline->SetActive(SwitchtoThisScheme == Constants::LocalControlScheme);
    if (!schemes) schemes = engine::FindObjectOfType<Schemes>();
}

void SwitchControlScheme::ButtonPressed() {
    if (Schemes* page = schemes.get()) page->UnHighLightAll();
    if (engine::GameObject* outline = Outline.get()) outline->SetActive(true);
    // Set before RefreshAll below, which reads it to pick the key-bind rows and the outlines.
    Constants::LocalControlScheme = SwitchtoThisScheme;
    ShowOrHideMobileOnscreenControls::SchemeChanged();
    if (Refs::Ref)
        for (const auto& [num, player] : Refs::Ref->Players)
            if (auto* playa = dynamic_cast<Player*>(player.get())) playa->AssignControlScheme();
    SaveAndLoadControlPrefs::SaveChange();
    // The key-bind list and the tuning rows depend on the scheme.
    ControlsMenuTemplates::RefreshAll();
}
