/*
 * Starts a polling routine for guarded matches that reveals a warning object once the backend
 * login is gone. A missing manager or client counts as a lost login.
 */
#include "online/ServerDownCheck.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "match/GameMaster.h"
#include "online/MyGSManager.h"

bool ServerDownCheck::GuardsCurrentMatch() {
    const GameMaster* gm = GameMaster::Current();
    const OldMatch* match = gm ? gm->_Match.get() : nullptr;
    if (!match || match->VSAI || match->Recording) return false;
    return match->MatchType == SpecialMatchType::Online || match->MatchType == SpecialMatchType::Practice;
}

void ServerDownCheck::Start() {
    if (GuardsCurrentMatch()) StartRoutine(CheckServer());
}

// The loop has no exit of its own and keeps polling after the warning is shown. The client is
// looked up anew each round, so no pointer is held across a wait.
engine::Routine ServerDownCheck::CheckServer() {
    for (;;) {
        co_await engine::WaitSeconds(CheckEvery);
        const BackendClient* client = MyGSManager::Instance ? MyGSManager::Instance->Client() : nullptr;
        if (client && client->Authenticated()) continue;
        // The active test keeps the log line and the activation from repeating every round while
        // the login stays lost.
        if (OfflineWarningText && !OfflineWarningText->activeSelf()) {
            engine::Log::Warning("The backend login is lost: playing offline");
            OfflineWarningText->SetActive(true);
        }
    }
}
