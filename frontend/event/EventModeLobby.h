#pragma once
// The event-mode wizard, the panel of menu EventModeLobby: how many people play, which game mode,
// which map, one step at a time, then a local match on that map (or, for one person, the opponent
// chooser). Back always returns to the first step. The answers are kept for the process, so a
// later Done without new answers plays the same again.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/UIElements.h"
#include "frontend/event/EventGameMode.h"
#include "frontend/menus/BigMenuItem.h"
#include "maps/DefaultMapType.h"
#include "maps/MapData.h"

class EventModeLobby : public engine::Component {
public:
    inline static engine::Handle<EventModeLobby> Instance;

    engine::Handle<BigMenuItem> BigMenu;
    engine::Handle<engine::GameObject> Canvas;  // where the steps go
    engine::Handle<engine::GameObject> BackButton;
    engine::Handle<engine::Text> Title;
    // The steps' templates, in order: number of people, game mode, map.
    std::vector<std::string> BitsPrefabs;
    engine::Handle<engine::GameObject> CurrentBitGob;
    int currentbit = -1;

    inline static int NumPlayers = 1;
    inline static EventGameMode GameMode = EventGameMode::vsAI;
    inline static DefaultMapType MapType = DefaultMapType::Arena;
    inline static std::shared_ptr<MapData> custommap;

    void NextBit();
    void PreviousBit();
    void ChangeBits();
    void Done();
    // A map entry was picked while the wizard is open.
    static void MapSelected(DefaultMapType maptype, std::shared_ptr<MapData> map);

    // What a step shows: the title, and the control the panel selects first.
    void ShowStep(const std::string& title, engine::Selectable* first);

protected:
    void Awake() override { Instance = this; }
    void Start() override { NextBit(); }
    void OnDestroy() override;
};
