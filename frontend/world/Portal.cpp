/*
 * Carries players out of a walkable room. A Doorway fires its portal as soon as its tile is
 * stepped on, while an Elevator runs a routine that checks the players each frame and fires once
 * all are aboard. Both end in Portal::Go, which asks the current GameMaster for a match or loads a
 * scene.
 */
#include "frontend/world/Portal.h"

#include "arena/ArenaPlayer.h"
#include "arena/Block.h"
#include "core/References.h"
#include "engine/SceneManager.h"
#include "maps/MapGenerator.h"
#include "match/GameMaster.h"
#include "match/StepOnDo.h"

void Portal::Go() {
    GameMaster* gm = GameMaster::Current();
    switch (DestType) {
        // The match cases return even without a game master, so they never go on to the scene
        // load.
        case PortalDestinations::InternetMatch:
            if (gm) gm->StartSearch();
            return;
        case PortalDestinations::LocalMatch:
            if (gm) gm->StartLocalMatch(DefaultMapType::Arena, MapGenerationOptions{}, 1);
            return;
        case PortalDestinations::Tutorial:
            if (gm) gm->StartTutorial();
            return;
        case PortalDestinations::Scene:
            break;
    }
    engine::SceneManager::LoadScene(DestinationSceneName);
}

void Doorway::Awake() {
    if (auto* tile = GetComponent<StepOnDo>())
        tile->DoThis = [handle = engine::Handle<Doorway>(this)](int playernum) {
            if (Doorway* door = handle.get()) door->WhenSteppedOnFirePortal(playernum);
        };
}

void Doorway::WhenSteppedOnFirePortal(int) {
    if (Portal* portal = _Portal.get()) portal->Go();
}

void Elevator::Start() {
    if (ActivateAuto) TurnOn();
}

void Elevator::TurnOn() {
    // A second call must not start a second routine, as waiting_ can stop only one.
    if (on) return;
    on = true;
    waiting_ = StartRoutine(WaitForEveryone());
}

void Elevator::TurnOff() {
    if (!on) return;
    on = false;
    StopRoutine(waiting_);
}

bool Elevator::EveryoneAboard() const {
    const Block* lift = block.get();
    if (!Refs::Ref || !lift) return false;
    for (const auto& [num, handle] : Refs::Ref->Players) {
        const auto* player = dynamic_cast<const ArenaPlayer*>(handle.get());
        const Block* body = player ? player->GetBody() : nullptr;
        // A player without a body keeps the lift waiting.
        if (!body) return false;
        // With the lift at (4,7), a body at (5,7) is tested as (1,0).
        if (!avtivationArea.Contains(body->Position - lift->Position)) return false;
    }
    return true;
}

engine::Routine Elevator::WaitForEveryone() {
    co_await engine::NextFrame();
    while (!EveryoneAboard()) co_await engine::NextFrame();
    // Cleared before leaving, so TurnOn can start another wait.
    on = false;
    if (Portal* portal = _Portal.get()) portal->Go();
}
