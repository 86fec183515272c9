/*
 * Steps through BitsPrefabs with currentbit, keeping one step object alive under Canvas. A step
 * stores its answer in the static fields and calls NextBit, which replaces it with the next step
 * or, past the last, calls Done. MapSelected stores the map and goes to Done directly.
 */
#include "frontend/event/EventModeLobby.h"

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "frontend/event/GetOldMatchForNewMaps.h"
#include "frontend/menus/MenuSceneMan.h"
#include "match/GameMaster.h"

void EventModeLobby::NextBit() {
    // Starts from -1, so the call in Start shows step 0; with three steps the call that makes it 3
    // ends the wizard.
    ++currentbit;
    if (currentbit >= static_cast<int>(BitsPrefabs.size())) {
        Done();
        return;
    }
    ChangeBits();
}

void EventModeLobby::PreviousBit() {
    currentbit = 0;
    ChangeBits();
}

void EventModeLobby::ChangeBits() {
    if (engine::GameObject* back = BackButton.get()) back->SetActive(currentbit != 0);
    if (engine::GameObject* old = CurrentBitGob.get()) {
        // Hidden first because destruction waits for the frame's end, and old and new step would
        // otherwise show together.
        old->SetActive(false);
        engine::Destroy(old);
    }
    CurrentBitGob = nullptr;
    if (currentbit < 0 || currentbit >= static_cast<int>(BitsPrefabs.size())) return;
    engine::GameObject* canvas = Canvas.get();
    CurrentBitGob = engine::Instantiate(BitsPrefabs[currentbit], canvas ? &canvas->transform() : nullptr);
}

void EventModeLobby::ShowStep(const std::string& title, engine::Selectable* first) {
    if (engine::Text* text = Title.get()) text->text = title;
    if (BigMenuItem* big = BigMenu.get()) {
        big->Starter = first;
        big->Navigatetothis(first);
    }
}

void EventModeLobby::Done() {
    engine::Log::Info("done");
    if (GameMode == EventGameMode::vsAI) {
        MenuSceneMan::GotoMenu(Menus::ChooseAI, false);
        return;
    }
    GameMaster* gm = GameMaster::Current();
    if (!gm) return;
    gm->CustomMatchLaunchedLocal(GetOldMatchForNewMaps().GetMatch(NumPlayers, GameMode, MapType, custommap));
}

void EventModeLobby::MapSelected(DefaultMapType maptype, std::shared_ptr<MapData> map) {
    // The answers are stored even when no wizard is open.
    MapType = maptype;
    custommap = std::move(map);
    if (EventModeLobby* wizard = Instance.get()) wizard->Done();
}

void EventModeLobby::OnDestroy() {
    if (Instance.get() == this) Instance = nullptr;
}
