/*
 * Runs the search as a loop of routines and callbacks: StartSequence leads through two waits to
 * LookForMatch, and its not-found answer starts a pause that leads back to LookForMatch. Stopping
 * needs two steps, because StopAllRoutines ends a wait while searching_ tells whether a request
 * must also be withdrawn. Other online activity is checked again right before each request, since
 * a lobby may have begun during any wait.
 */
#include "online/Automatcher.h"

#include "core/Constants.h"
#include "engine/GameObject.h"
#include "online/HostMatch.h"
#include "online/MatchManager.h"
#include "online/MyGSManager.h"

bool Automatcher::AnotherOnlineActivityRuns() {
    return MatchManager::LobbySession || HostMatch::AttemptHost ||
           (MyGSManager::Instance && MyGSManager::Instance->RealTimeSessionInProgress);
}

void Automatcher::StartSequence() {
    // A sequence still waiting is ended first; otherwise two would run side by side and each would
    // send a request.
    StopAllRoutines();
    StartRoutine(StartupSequence());
}

engine::Routine Automatcher::StartupSequence() {
    co_await engine::WaitSeconds(waitAfterLoad);
    // A lobby or a session that began meanwhile keeps it hidden; the toggler starts it again after.
    if (AnotherOnlineActivityRuns()) co_return;
    ShowLookingGFX(true);
    co_await engine::WaitSeconds(waitAfterAppear);
    LookForMatch();
}

void Automatcher::ShowLookingGFX(std::optional<bool> looking) {
    // True shows only LookingForMatch, false only the button, and no value neither.
    if (LookingForMatch) LookingForMatch->SetActive(looking.value_or(false));
    if (LookForMatchButton) LookForMatchButton->SetActive(looking.has_value() && !*looking);
}

void Automatcher::LookForMatch() {
    if (!MyGSManager::Instance || AnotherOnlineActivityRuns()) return;
    searching_ = true;
    // The answers may come after this widget is gone.
    const engine::Handle<Automatcher> self(this);
    MyGSManager::Instance->FindPlayers(
        Constants::GSMatchShortCode_Automatch1v1,
        [self] {
            if (self) self->MatchFound();
        },
        [self] {
            if (self) self->MatchNotFound();
        });
}

void Automatcher::MatchNotFound() {
    // searching_ stays true through the pause, so switching off during it still withdraws the
    // request.
    StartRoutine(LookAgainAfterPause());
}

engine::Routine Automatcher::LookAgainAfterPause() {
    co_await engine::WaitRealSeconds(RetryPause);
    LookForMatch();
}

void Automatcher::StartLookingButtonPressed() {
    ShowLookingGFX(true);
    LookForMatch();
}

void Automatcher::StopLookingButtonPressed() {
    // Ends a pending retry pause first, which would otherwise call LookForMatch again after the
    // withdrawal.
    StopAllRoutines();
    ShowLookingGFX(false);
    StopLookingForMatch();
}

void Automatcher::StopLookingForMatch() {
    searching_ = false;
    if (MyGSManager::Instance) MyGSManager::Instance->WithdrawMatchmakingRequest(Constants::GSMatchShortCode_Automatch1v1);
}

void Automatcher::Activate() {
    // active starts out true, so this does nothing until Deactivate has run once.
    if (active) return;
    StartSequence();
    active = true;
}

void Automatcher::Deactivate() {
    StopAllRoutines();
    if (!active) return;
    ShowLookingGFX(std::nullopt);
    if (searching_) StopLookingForMatch();
    active = false;
}
