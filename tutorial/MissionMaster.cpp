/*
 * Puts the mission objects into the arena and moves the player from map to map. MissionMaster
 * switches on the object for the current map and its script runs; the win card and the map-skip
 * shortcut then hand over to ProperTutorialMan. The match's ProperTutorial flag decides whether
 * the missions and the event-mode skip apply.
 */
#include "tutorial/MissionMaster.h"

#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "match/GameMaster.h"
#include "match/Immobiliser.h"
#include "tutorial/LeaveToMenu.h"
#include "tutorial/MissionScripts.h"
#include "tutorial/ProperTutorialMan.h"
#include "tutorial/TutorialButtons.h"

namespace {

bool InMissionMatch() {
    const GameMaster* gm = GameMaster::Current();
    return gm && gm->_Match && gm->_Match->ProperTutorial;
}

template <class Script>
engine::GameObject* Mission(const char* name, engine::GameObject& parent) {
    engine::GameObject* object = engine::CreateGameObject(name, &parent.transform());
    // Switched off before the script is added, so its Start waits until MissionMaster switches the
    // object on.
    object->SetActive(false);
    object->AddComponent<Script>();
    return object;
}

}  // namespace

MissionMaster* MissionMaster::Build() {
    engine::GameObject* object = engine::CreateGameObject("MissionMaster");
    auto* master = object->AddComponent<MissionMaster>();
    // The position is the map number: CurrentMap 3 switches on GetIncomeOne, so reordering these
    // changes which script a map gets.
    master->Missions = {Mission<MovementMission>("Movement", *object), Mission<ActionMission>("Action", *object),
                        Mission<BuySellMissionController>("BuySellMission", *object),
                        Mission<GetIncomeOneMission>("GetIncomeOne", *object),
                        Mission<RemoveZaptorsMission>("RemoveZaptors", *object),
                        Mission<DestroyEnemyBase>("DestroyEnemyBase", *object)};
    return master;
}

void MissionMaster::Start() {
    // Any other match (one a shortcut started, say) ends the missions and their music.
    if (!InMissionMatch()) return ProperTutorialMan::CleanUp();
    TutorialButtons::Show(true);
    const int map = ProperTutorialMan::CurrentMap;
    if (map >= 0 && map < int(Missions.size()) && Missions[map]) Missions[map]->SetActive(true);
}

void YouWinTutorial::Start() { StartRoutine(WaitThenNext()); }

void YouWinTutorial::Awake() { Instance = this; }

engine::Routine YouWinTutorial::WaitThenNext() {
    co_await engine::WaitSeconds(0.4f);
    co_await StartRoutine(Immobiliser::WaitForTap());
    // Gone before what follows shows: the next map, or the last card over the same arena.
    engine::Destroy(gameObject());
    gameObject()->SetActive(false);
    ProperTutorialMan::YouWinTutorialDone();
}

void SkipProperTuteLvl::Update() {
    // Shift may be held, but K must go down in this frame, so one press skips one map.
    if (engine::Input::GetKey(engine::KeyCode::LeftShift) && engine::Input::GetKeyDown(engine::KeyCode::K))
        ProperTutorialMan::NextTuteMap();
}

void SkipTutorial::Start() {
    // Needs a mission match and both demo flags; otherwise the object goes inactive and its Update
    // no longer runs.
    if (!(InMissionMatch() && Constants::DemoBuild && Constants::NewDemoBuild)) gameObject()->SetActive(false);
}

void SkipTutorial::Update() {
    for (const engine::Gamepad& pad : engine::Input::gamepads()) {
        // Button 7 is the eighth, so a pad with fewer buttons is passed over.
        if (pad.buttonCount() >= 8 && pad.GetButtonDown(7)) {
            DoSkipTutorial();
            return;
        }
    }
}

void SkipTutorial::DoSkipTutorial() { LeaveToMenu::Quit(); }
