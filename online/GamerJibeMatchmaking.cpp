/*
 * Drives both sides of pairing a tournament match through the backend manager. Hosting is a single
 * request that carries the tournament match id. Joining is a routine that cancels, asks and lists
 * in turn until matchFound is set. The answers come back through callbacks that hold a handle and
 * test it first, since the component may be gone by then.
 */
#include "online/GamerJibeMatchmaking.h"

#include "core/Constants.h"
#include "engine/Handle.h"
#include "online/GamerjibeNameResolver.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"

namespace {

MyGSManager* Manager() { return MyGSManager::Instance.get(); }

}  // namespace

void GamerJibeHostMatch::ActuallyHost() {
    if (!Manager()) return;
    Manager()->HostOrFindCustomMatch(true, nullptr, nullptr, Constants::GSMatchShortCode_externalonevone, false,
                                     GamerjibeNameResolver::MatchId(), std::nullopt);
}

void GamerJibeJoinMatch::Join(const std::string& shortcode) {
    matchShortCode = shortcode;
    matchFound = false;
    // A new Join replaces the running search, so two loops never send requests for one component.
    // The flag is reset before the start because the loop tests it first.
    StopAllRoutines();
    StartRoutine(ProcessRefresh());
}

void GamerJibeJoinMatch::CancelRequest() {
    if (Manager()) Manager()->CancelMatchmakingRequest(matchShortCode);
}

void GamerJibeJoinMatch::MakeGSRequest() {
    MatchManager::Joining();
    // The external lobby's session carries the lobby, not a match of its own.
    MatchManager::LobbySession = matchShortCode == Constants::GSMatchShortCode_externalmulticustommatch;
    if (!Manager()) return;
    const engine::Handle<GamerJibeJoinMatch> self(this);
    Manager()->FindCustomMatch([self] { if (self) self->MatchFound(); }, nullptr, matchShortCode, false);
}

void GamerJibeJoinMatch::ListMatches() {
    if (!Manager()) return;
    const engine::Handle<GamerJibeJoinMatch> self(this);
    Manager()->ListCustomMatches([self](const PendingMatch& match) { if (self) self->ListRetrieved(match); },
                                 matchShortCode);
}

void GamerJibeJoinMatch::ListRetrieved(const PendingMatch& match) {
    const auto id = match.MatchData.find(Constants::GSExternalMatchID);
    if (id == match.MatchData.end() || !id->is_string() || *id != GamerjibeNameResolver::MatchId()) return;
    // A failed join is not reported; the next pass tries again.
    if (Manager()) Manager()->JoinCustomMatch(match, nullptr);
}

engine::Routine GamerJibeJoinMatch::ProcessRefresh() {
    // The flag is read only here, so a pass under way runs to its end. Each pass withdraws the
    // previous request before making a new one.
    while (!matchFound) {
        CancelRequest();
        co_await engine::WaitSeconds(0.25f);
        MakeGSRequest();
        co_await engine::WaitSeconds(0.25f);
        ListMatches();
        co_await engine::WaitSeconds(3.0f);
    }
}
