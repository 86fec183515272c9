/*
 * Each step starts when the wizard instantiates it, reads the answers of earlier steps from
 * EventModeLobby's static fields, writes its own there and calls MoveWizardOn. The order therefore
 * matters: the game mode depends on NumPlayers, and the map list on both. The helpers here do
 * nothing when no wizard is open.
 */
#include "frontend/event/EventModeSteps.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "frontend/event/EventMapLists.h"
#include "frontend/event/EventModeLobby.h"
#include "input/InputManager.h"
#include "maps/GetLocalSavedMaps.h"
#include "maps/MapMenuItem.h"

namespace {

void MoveWizardOn() {
    if (EventModeLobby* wizard = EventModeLobby::Instance.get()) wizard->NextBit();
}

void ShowStep(const std::string& title, engine::Selectable* first) {
    if (EventModeLobby* wizard = EventModeLobby::Instance.get()) wizard->ShowStep(title, first);
}

}  // namespace

void EventModeNumPlayers::Start() {
    // With no pads or one the choice still runs to 2, and with eight it stops at 6.
    maxPlayers = std::clamp(InputManager::PadsToHandOut(), FewestChoices, MostPlayers);
    EventModeNumPlayersButton* first = NumPlayersButton.get();
    ShowStep("How many people want to play?", first ? first->GetComponentInChildren<engine::Selectable>() : nullptr);
    CreateButtons();
}

// Makes the other buttons as copies of the first, under the same parent, and links each to the one
// above for the keys and pads. Without a first button there is nothing to copy and the step stays
// empty.
void EventModeNumPlayers::CreateButtons() {
    EventModeNumPlayersButton* one = NumPlayersButton.get();
    if (!one) return;
    one->Init(1);
    engine::Transform* parent = one->transform().parent();
    const engine::Vector3 at = one->transform().localPosition();
    auto* above = one->GetComponentInChildren<engine::Selectable>();
    for (int n = 2; n <= maxPlayers; ++n) {
        engine::GameObject* copy = engine::Instantiate(*one->gameObject(), parent);
        if (!copy) return;
        // Offsets count from the first button, not from the previous copy: number 3 sits 2 * 52 =
        // 104 below number 1.
        copy->transform().SetLocalPosition(at + engine::Vector3{0, -ButtonSpacing * static_cast<float>(n - 1), 0});
        // A copy needs its own number, or pressing it would not answer with the number it stands
        // for.
        if (auto* button = copy->GetComponent<EventModeNumPlayersButton>()) button->Init(n);
        auto* control = copy->GetComponentInChildren<engine::Selectable>();
        if (above && control) {
            above->navigation.down = control;
            control->navigation.up = above;
        }
        above = control;
    }
}

void EventModeNumPlayersButton::Init(int nume) {
    num = nume;
    if (engine::Text* text = NumTxt.get()) text->text = std::to_string(nume);
}

void EventModeNumPlayersButton::ButtonPressed() {
    EventModeLobby::NumPlayers = num;
    MoveWizardOn();
}

// Settles the mode from the head count where only one is offered: 1 gives vsAI, 2 gives Team, 3
// and 5 give FFA. For 4 and 6 it shows the buttons and waits for a press.
void EventModeGameMode::Start() {
    const int people = EventModeLobby::NumPlayers;
    if (people == 1) {
        EventModeLobby::GameMode = EventGameMode::vsAI;
    } else if (people == 2) {
        EventModeLobby::GameMode = EventGameMode::Team;
    } else if (people % 2 == 1) {
        EventModeLobby::GameMode = EventGameMode::FFA;
    } else {
        ShowStep("Which GameMode?", ButtonOne.get());
        return;
    }
    // Moving on hides and destroys this very step from within its own Start, so nothing may follow
    // that relies on it staying.
    DoneHere();
}

void EventModeGameMode::FFAPressed() {
    EventModeLobby::GameMode = EventGameMode::FFA;
    DoneHere();
}

void EventModeGameMode::TeamsPressed() {
    EventModeLobby::GameMode = EventGameMode::Team;
    DoneHere();
}

void EventModeGameMode::DoneHere() { MoveWizardOn(); }

void EventModeChooseMap::Start() {
    // Against the computer no map is asked for. Moving on from the last step reaches Done, which
    // opens the opponent menu.
    if (EventModeLobby::GameMode == EventGameMode::vsAI) {
        DoneHere();
        return;
    }
    // Must come before the entries are read, since it is what fills the list.
    PopulateMaps();
    PopulateDefaultMapsList* list = Populator.get();
    const std::vector<MapMenuItem*> entries = list ? list->Entries() : std::vector<MapMenuItem*>{};
    engine::Selectable* first = nullptr;
    if (!entries.empty()) {
        first = entries.front()->GetComponentInChildren<engine::Selectable>();
    } else if (const EventModeLobby* wizard = EventModeLobby::Instance.get()) {
        // No map for that many people: the keys reach the back button rather than nothing.
        if (engine::GameObject* back = wizard->BackButton.get()) first = back->GetComponent<engine::Selectable>();
    }
    ShowStep("Which Map?", first);
    // Counts the entries really listed, so four people in free-for-all get their one map without
    // asking, and so does a longer list of which only one map was found.
    if (entries.size() == 1) entries.front()->Select();
}

void EventModeChooseMap::PopulateMaps() {
    DefaultFileMaps = GetLocalSavedMaps::GetMaps(true);
    CustomFileMaps = GetLocalSavedMaps::GetMaps(false);
    PopulateDefaultMapsList* list = Populator.get();
    if (!list) return;
    // Entries keep the order of EventMapLists, which also decides which control is selected first.
    for (const EventMapEntry& entry : EventMapLists::For(EventModeLobby::NumPlayers, EventModeLobby::GameMode)) {
        if (entry.Source == EventMapSource::BuiltInType) {
            list->SpawnMapItem(entry.Type, false);
            continue;
        }
        const bool builtIn = entry.Source == EventMapSource::BuiltInFile;
        if (std::shared_ptr<MapData> map = getfileMap(builtIn ? DefaultFileMaps : CustomFileMaps, entry.Name)) {
            list->SpawnMapItem(std::move(map), false);
        } else {
            // A missing map file costs only its own entry; the rest are still offered.
            engine::Log::Warning("The event map \"" + entry.Name + "\" is not among the " +
                                 (builtIn ? "built-in" : "custom") + " maps; it is left out");
        }
    }
    // Linked once all entries are in, so that maps left out leave no gap in the navigation.
    list->LinkNavigation();
}

std::shared_ptr<MapData> EventModeChooseMap::getfileMap(const std::vector<std::shared_ptr<MapData>>& maps,
                                                        const std::string& name) {
    // The whole name has to match, capitals included, and empty pointers in the list are passed
    // over.
    for (const std::shared_ptr<MapData>& map : maps)
        if (map && map->Name == name) return map;
    return nullptr;
}

void EventModeChooseMap::DoneHere() { MoveWizardOn(); }
