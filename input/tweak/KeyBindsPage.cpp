/*
 * Lists the key binds and replaces one with the next key pressed. A row passes its input and
 * control to ChangeKeyBinds, which fades the list, shows the prompt and watches the keyboard in
 * Update. The new key goes into KeyBindTables and is stored, and both kinds of list are then
 * rebuilt from that table. WaitingForKey and waiting_ must change together, which only
 * ButtonPressed and StopWaiting do.
 */
#include "input/tweak/KeyBindsPage.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "input/KeyBinds.h"
#include "engine/KeyNames.h"
#include "input/prefs/SaveAndLoadControlPrefs.h"
#include "input/tweak/PanelLayout.h"
#include "input/tweak/PanelWidgets.h"

// Called once per row by the Populate methods, before the row can be used: without a manager,
// ButtonHit does nothing. A key code that has no name shows as "?".
void ChangeControlButton::Init(int input, BoundControls boundControl, int key, ChangeKeyBinds& keyBinds) {
    inputnum = input;
    control = boundControl;
    manager = &keyBinds;
    if (engine::Text* text = ControlText.get()) text->text = BoundControlTools::ControlToString(boundControl);
    if (engine::Text* text = CurrentUsedKey.get())
        text->text = engine::KeyNames::Name(static_cast<engine::KeyCode>(key)).value_or("?");
}

void ChangeControlButton::ButtonHit() {
    if (ChangeKeyBinds* keys = manager.get()) keys->ButtonPressed(inputnum, control);
}

bool ChangeKeyBinds::AnyWaiting() {
    return waiting_ > 0;
}

void ChangeKeyBinds::ButtonPressed(int inputnum, BoundControls control) {
    if (engine::GameObject* prompt = Message.get()) prompt->SetActive(true);
    ShowRest(false);
    // Counted only when a wait begins. A second press during a wait just changes the target, so
    // the single decrement in StopWaiting still balances.
    if (!WaitingForKey) ++waiting_;
    WaitingForKey = true;
    inputnumtochange = inputnum;
    controltochange = control;
    // The key that pressed the button is not the new bind.
    askedOnFrame_ = engine::Time::frameCount();
}

void ChangeKeyBinds::Update() {
    if (!WaitingForKey || engine::Time::frameCount() == askedOnFrame_) return;
    // Tested before the other keys, so Escape cancels the wait and can't itself be bound.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        StopWaiting();
        return;
    }
    // Keyboard keys only: the mouse and pads are not bound here.
    for (int code = 1; code < static_cast<int>(engine::KeyCode::Mouse0); ++code) {
        // When two keys go down in the same frame, the one with the lower code is taken.
        if (engine::KeyNames::IsKey(code) && engine::Input::GetKeyDown(static_cast<engine::KeyCode>(code))) {
            NewKeyPressed(code);
            return;
        }
    }
}

void ChangeKeyBinds::NewKeyPressed(int key) {
    // Ending the wait leaves inputnumtochange and controltochange as they were, so the next line
    // can still use them.
    StopWaiting();
    // Only this control's entry changes; another control already on the same key keeps it.
    KeyBindTables::KeyBinds()[inputnumtochange].MyMapping[controltochange] = static_cast<engine::KeyCode>(key);
    SaveAndLoadControlPrefs::SaveAllControls();
    // The menu rebuilds the list; where there is no menu (the arena's panel) the list does it.
    FrontEnd().GotoMenu(Menus::KeyBinds, true);
    for (PopulateKeybinds* list : engine::FindObjectsOfType<PopulateKeybinds>()) list->Populate();
    for (ChangeControlPlayer* list : engine::FindObjectsOfType<ChangeControlPlayer>()) list->Populate();
}

void ChangeKeyBinds::StopWaiting() {
    // OnDisable calls this whether or not a key is awaited, so the count drops only if this object
    // had raised it.
    if (WaitingForKey) --waiting_;
    WaitingForKey = false;
    if (engine::GameObject* prompt = Message.get()) prompt->SetActive(false);
    ShowRest(true);
}

// Faded out rather than switched off, so the list is not rebuilt and keeps its selection.
void ChangeKeyBinds::ShowRest(bool shown) {
    engine::GameObject* rest = EverythingElse.get();
    if (!rest) return;
    auto* group = rest->GetComponent<engine::CanvasGroup>();
    if (!group) group = rest->AddComponent<engine::CanvasGroup>();
    group->alpha = shown ? 1.0f : 0.0f;
    // Transparency alone would leave the invisible rows clickable, so input is switched off and on
    // with it.
    group->interactable = group->blocksRaycasts = shown;
}

void ChangeKeyBinds::OnDisable() {
    StopWaiting();
}

// Decides which binds the current scheme lists. NineButton shows Action and the second set of
// directions, EightButton shows those directions without Action, and Hold appears under SixButton
// alone.
bool PopulateKeybinds::HasRow(BoundControls control) {
    const ControlSchemes scheme = Constants::LocalControlScheme;
    switch (control) {
        case BoundControls::Hold: return scheme == ControlSchemes::SixButton;
        case BoundControls::Action: return scheme != ControlSchemes::EightButton;
        case BoundControls::Up2:
        case BoundControls::Down2:
        case BoundControls::Right2:
        case BoundControls::Left2: return scheme == ControlSchemes::NineButton || scheme == ControlSchemes::EightButton;
        default: return true;
    }
}

void PopulateKeybinds::Populate() {
    // A changer set by the builder is kept; the search is only for a list that was given none.
    if (!changer) changer = engine::FindObjectOfType<ChangeKeyBinds>();
    ChangeKeyBinds* keyBinds = changer.get();
    widgets::ClearChildren(transform());
    PanelLayout column(transform(), PanelLayout::Column);
    for (const auto& [input, mapping] : KeyBindTables::KeyBinds()) {
        // Each input gets a group under its own number, with the title placed first and its binds
        // after it.
        column.Start(input);
        if (engine::GameObject* title = engine::Instantiate(titleprefab, &transform())) {
            if (auto* text = title->GetComponentInChildren<engine::Text>())
                text->text = Constants::GetRandomString(RandomStrings::Player) + " " + std::to_string(input);
            column.Place(*title);
        }
        for (const auto& [control, key] : mapping.MyMapping) {
            if (!HasRow(control)) continue;
            engine::GameObject* row = engine::Instantiate(keymapprefab, &transform());
            auto* button = row ? row->GetComponent<ChangeControlButton>() : nullptr;
            if (!button || !keyBinds) continue;
            button->Init(input, control, static_cast<int>(key), *keyBinds);
            column.Place(*row);
        }
    }
    // Done once after all inputs, so that the links can take in the rows of every group.
    column.LinkNavigation();
}

void ChangeControlPlayer::Populate() {
    if (engine::Text* title = Title.get())
        title->text = Constants::GetRandomString(RandomStrings::Player) + " " + std::to_string(inputnum);
    engine::GameObject* parent = ButtonsParent.get();
    if (!parent) return;
    widgets::ClearChildren(parent->transform());
    const auto& binds = KeyBindTables::KeyBinds();
    // Looked up with find, so an input without binds is reported and not added to the table as an
    // empty entry. By then the old rows are gone and the list stays empty.
    const auto mapping = binds.find(inputnum);
    if (mapping == binds.end()) {
        engine::Log::Warning("Key-bind list: input " + std::to_string(inputnum) + " has no key binds");
        return;
    }
    ChangeKeyBinds* keyBinds = manager.get();
    PanelLayout column(parent->transform(), 0, 1);
    for (const auto& [control, key] : mapping->second.MyMapping) {
        if (control == BoundControls::Hold && Constants::LocalControlScheme != ControlSchemes::SixButton) continue;
        engine::GameObject* row = engine::Instantiate(ControlButton, &parent->transform());
        auto* button = row ? row->GetComponent<ChangeControlButton>() : nullptr;
        if (!button || !keyBinds) continue;
        button->Init(inputnum, control, static_cast<int>(key), *keyBinds);
        column.Place(*row);
    }
    // The rows are new after each Populate, so their navigation has to be linked again.
    column.LinkNavigation();
}
