#include "online/HostMatch.h"

#include "core/Constants.h"
#include "engine/Log.h"
#include "match/GameMaster.h"
#include "online/MyGSManager.h"
#include "online/PendingMatchDataRedis.h"

namespace {

engine::Routine HostAgainAfterPause() {
    co_await engine::WaitRealSeconds(HostMatch::RetryPause);
    if (HostMatch::AttemptHost) HostMatch::HostIt(HostMatch::Savedexternalid);
}

}  // namespace

void HostMatch::HostACustomMatch(bool externalLobby, const std::string& externalId) {
    if (externalLobby) {
        engine::Log::Warning("Hosting for an external lobby needs the lobby; nothing is hosted");
        return;
    }
    if (!MyGSManager::Instance || !MyGSManager::Instance->IamLoggedOn) {
        engine::Log::Warning("Hosting needs a login at the backend");
        return;
    }
    Savedexternalid = externalId;
    Shortcode = Constants::GSMatchShortCode_customonevone;
    AttemptHost = true;
    HostIt(externalId);
    if (GameMaster* gm = GameMaster::Current()) gm->HostingGameGotoPractice();
}

void HostMatch::HostIt(const std::string& externalid) {
    MyGSManager* gsm = MyGSManager::Instance.get();
    if (!gsm) return;
    gsm->HostOrFindCustomMatch(true, MatchFound, MatchNotFound, Shortcode, false,
                               externalid.empty() ? std::nullopt : std::optional(externalid), std::nullopt);
    PendingMatchDataRedis::SetPendingMatchData(gsm->MyPendingMatchID(), false, 0);
}

void HostMatch::MatchNotFound() {
    if (AttemptHost && MyGSManager::Instance) MyGSManager::Instance->StartRoutine(HostAgainAfterPause());
}

void HostMatch::Exit() {
    AttemptHost = false;
    StopHosting();
}

void HostMatch::StopHosting() {
    if (!MyGSManager::Instance) return;
    MyGSManager::Instance->CancelMatchmakingRequest(Constants::GSMatchShortCode_multicustommatch);
    MyGSManager::Instance->CancelMatchmakingRequest(Constants::GSMatchShortCode_customonevone);
}
