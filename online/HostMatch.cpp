/*
 * Keeps one hosting attempt alive through static state. An opening call stores the short code, the
 * external id and AttemptHost, then HostIt sends the request. A not-found answer schedules HostIt
 * again with the same stored values, and the cycle ends once MatchFound or Exit clears
 * AttemptHost.
 */
#include "online/HostMatch.h"

#include "core/Constants.h"
#include "core/services/FrontEndServices.h"
#include "engine/Log.h"
#include "match/GameMaster.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"
#include "online/PendingMatchDataRedis.h"

namespace {

engine::Routine HostAgainAfterPause() {
    co_await engine::WaitRealSeconds(HostMatch::RetryPause);
    // Tested again after the pause, because a player may have joined or hosting may have stopped
    // in those 2 s.
    if (HostMatch::AttemptHost) HostMatch::HostIt(HostMatch::Savedexternalid);
}

}  // namespace

void HostMatch::HostACustomMatch(bool externalLobby, const std::string& externalId) {
    if (!MyGSManager::Instance || !MyGSManager::Instance->IamLoggedOn) {
        engine::Log::Warning("Hosting needs a login at the backend");
        return;
    }
    if (externalLobby) {
        HostLobbyUnder(Constants::GSMatchShortCode_externalmulticustommatch, externalId);
        FrontEnd().GotoMenu(Menus::Lobby, true);
        return;
    }
    Savedexternalid = externalId;
    MatchManager::Hosting();
    Shortcode = Constants::GSMatchShortCode_customonevone;
    AttemptHost = true;
    HostIt(externalId);
    if (GameMaster* gm = GameMaster::Current()) gm->HostingGameGotoPractice();
}

void HostMatch::HostALobby() {
    if (!MyGSManager::Instance || !MyGSManager::Instance->IamLoggedOn) return MatchManager::OpenLobbyAsHost();
    HostLobbyUnder(Constants::GSMatchShortCode_customonevone, "");
}

void HostMatch::HostLobbyUnder(const std::string& shortcode, const std::string& externalId) {
    Savedexternalid = externalId;
    MatchManager::Hosting();
    // The host request marks the match as a lobby.
    MatchManager::LobbySession = true;
    // The code and the flag must be set before HostIt, which reads the code and whose not-found
    // answer retries only while the flag is on.
    Shortcode = shortcode;
    AttemptHost = true;
    HostIt(externalId);
    MatchManager::OpenLobbyAsHost();
}

void HostMatch::HostIt(const std::string& externalid) {
    MyGSManager* gsm = MyGSManager::Instance.get();
    if (!gsm) return;
    // An empty id is sent as no id at all; an id such as "m42" goes out as it is.
    gsm->HostOrFindCustomMatch(true, MatchFound, MatchNotFound, Shortcode, false,
                               externalid.empty() ? std::nullopt : std::optional(externalid), std::nullopt);
    // Read after the request, which brings a new pending match id; the record below must be
    // written under that one.
    MatchManager::MyPendingMatchID = gsm->MyPendingMatchID();
    PendingMatchDataRedis::SetPendingMatchData(gsm->MyPendingMatchID(), false, 0);
}

void HostMatch::MatchNotFound() {
    // The retry runs on the backend manager because this struct has no object to carry a routine.
    if (AttemptHost && MyGSManager::Instance) MyGSManager::Instance->StartRoutine(HostAgainAfterPause());
}

void HostMatch::Exit() {
    // Cleared before the cancelling, so a not-found answer that still arrives does not host again.
    AttemptHost = false;
    StopHosting();
}

void HostMatch::StopHosting() {
    if (!MyGSManager::Instance) return;
    MyGSManager::Instance->CancelMatchmakingRequest(Constants::GSMatchShortCode_multicustommatch);
    MyGSManager::Instance->CancelMatchmakingRequest(Constants::GSMatchShortCode_customonevone);
}
