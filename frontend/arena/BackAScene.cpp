/*
 * Polls Escape every frame and turns it into one of three outcomes: the practice arena's own exit,
 * the in-match menu, or a load of the menu scene. EscPressed deals with practice and passes the
 * rest to QuitNow, which picks between SpawnQuitMatchMenu and ActualQuit. ActualQuit is the single
 * place here that loads BackSceneName.
 */
#include "frontend/arena/BackAScene.h"

#include "core/services/OnlineServices.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "frontend/arena/ArenaMenus.h"
#include "input/tweak/KeyBindsPage.h"
#include "match/ArenaExiter.h"
#include "match/GameMaster.h"
#include "match/InMatchMenu.h"

void BackAScene::Escape() {
    if (BackAScene* back = Instance.get()) back->ActualQuit(true);
}

void BackAScene::Awake() {
    Instance = this;
    RegisterMethod("QuitWhenSearchDone", &BackAScene::QuitWhenSearchDone);
}

void BackAScene::ActualQuit(bool endmatch) {
    if (endmatch) Online().EndInternetMatch();
    engine::SceneManager::LoadScene(BackSceneName);
}

void BackAScene::Update() {
    // Escape gives up waiting for a new key bind instead.
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !ChangeKeyBinds::AnyWaiting()) EscPressed();
}

void BackAScene::EscPressed() {
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    if (match && match->MatchType == SpecialMatchType::Practice) {
        ArenaExiter().ExitScene();
        return;
    }
    QuitNow();
}

void BackAScene::QuitWhenSearchDone() {
    // The search may report back after this component is gone, so the callback keeps a handle and
    // does nothing once that is empty.
    const engine::Handle<BackAScene> self(this);
    Online().StopSearch([self] {
        if (BackAScene* back = self.get()) back->ActualQuit(true);
    });
}

void BackAScene::QuitNow() {
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    if (!match) return ActualQuit(true);
    // Tested before the match type, since a tutorial that is not an online match would otherwise
    // leave at once on the next test.
    if (match->ProperTutorial) return SpawnQuitMatchMenu();
    if (match->MatchType != SpecialMatchType::Online || match->CurrentRound.RoundOver || match->VSAI)
        return ActualQuit(true);
    SpawnQuitMatchMenu();
}

void BackAScene::SpawnQuitMatchMenu() {
    if (InMatchMenu::Instance) {
        InMatchMenu::ExitMenu();
        return;
    }
    ArenaMenus::OpenInMatchMenu();
}
