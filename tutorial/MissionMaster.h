#pragma once
// The missions' arena pieces: the mission objects (one per map, each carrying its script, switched
// on for the current map of a mission match), the you-win card between maps, the map-skip
// shortcut and the event-mode skip button.

#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class MissionMaster : public engine::Component {
public:
    // By map number: Movement, Action, BuySellMission, GetIncomeOne, RemoveZaptors, DestroyEnemyBase.
    std::array<engine::Handle<engine::GameObject>, 6> Missions;

    // Builds the manager with its six inactive mission objects.
    static MissionMaster* Build();

protected:
    void Start() override;
};

// Waits 0.4 s, then for a tap, then moves on to the next map.
class YouWinTutorial : public engine::Component {
public:
    // The card up now; a mission won again while one waits adds none.
    inline static engine::Handle<YouWinTutorial> Instance;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine WaitThenNext();
};

// Left Shift + K counts the mission as won; enabled for mission matches only.
class SkipProperTuteLvl : public engine::Component {
public:
    inline static engine::Handle<SkipProperTuteLvl> Instance;

protected:
    void Awake() override { Instance = this; }
    void Update() override;
};

// In the new event mode a mission can be left with a gamepad's Start (or the button) for the menu.
class SkipTutorial : public engine::Component {
public:
    void DoSkipTutorial();

protected:
    void Start() override;
    void Update() override;
};
