/*
 * Runs a repeating cycle: wait for the login, send one request, pause after a not-found answer,
 * send again. search_ holds the wait or pause in progress, while searching_ marks a request under
 * way, which tells StopSearch whether it can finish at once. Stopped is the one place that runs
 * the stop callback.
 */
#include "online/MatchSearcher.h"

#include "core/Constants.h"
#include "engine/Log.h"
#include "online/MyGSManager.h"

void MatchSearcher::SearchForMatch() {
    doSearch = true;
    if (search_) StopRoutine(search_);
    search_ = StartRoutine(SearchWhenLoggedOn());
}

engine::Routine MatchSearcher::SearchWhenLoggedOn() {
    while (!MyGSManager::Instance || !MyGSManager::Instance->IamLoggedOn) co_await engine::NextFrame();
    // Cleared before SearchOnce because a not-found answer may come inside that call and store the
    // pause routine here; clearing afterwards would lose it.
    search_ = {};
    SearchOnce();
}

void MatchSearcher::SearchOnce() {
    if (!MyGSManager::Instance) return;
    searching_ = true;
    // The searcher lives on the persistent object, but the answers may outlive it at shut-down.
    const engine::Handle<MatchSearcher> self(this);
    MyGSManager::Instance->FindPlayers(
        Constants::GSMatchShortCode_onevoneonline,
        [self] {
            if (!self) return;
            // The match launches; a stop asked for meanwhile has nothing left to wait for.
            self->searching_ = false;
            if (self->stopLimit_) self->StopRoutine(self->stopLimit_);
            self->stopLimit_ = {};
            // A found match drops the stop callback without running it, so the caller of
            // StopSearch hears nothing in that case.
            self->callWhenStopped = nullptr;
            self->MatchFound();
        },
        [self] {
            if (!self) return;
            self->searching_ = false;
            self->MatchNotFound();
        });
}

void MatchSearcher::MatchNotFound() {
    if (doSearch) {
        search_ = StartRoutine(SearchAfterPause());
        return;
    }
    Stopped();
}

engine::Routine MatchSearcher::SearchAfterPause() {
    co_await engine::WaitRealSeconds(RetryPause);
    search_ = {};
    if (doSearch) SearchOnce();
}

void MatchSearcher::StopSearch(EmptyCallback whenover) {
    doSearch = false;
    callWhenStopped = std::move(whenover);
    // Nothing under way (still waiting for the login, or pausing between requests): done now.
    if (!searching_) {
        if (search_) StopRoutine(search_);
        search_ = {};
        return Stopped();
    }
    if (stopLimit_) StopRoutine(stopLimit_);
    stopLimit_ = StartRoutine(StopAfterLimit());
}

engine::Routine MatchSearcher::StopAfterLimit() {
    co_await engine::WaitRealSeconds(StopWaitLimit);
    stopLimit_ = {};
    engine::Log::Warning("The match search did not stop in time; cancelling it");
    searching_ = false;
    // The cancel makes the manager ignore later not-found answers to this request, so Stopped is
    // not reached a second time through MatchNotFound.
    if (MyGSManager::Instance) MyGSManager::Instance->CancelMatchmakingRequest(Constants::GSMatchShortCode_onevoneonline);
    Stopped();
}

void MatchSearcher::Stopped() {
    if (stopLimit_) StopRoutine(stopLimit_);
    stopLimit_ = {};
    // Emptied before the call, so the callback runs once and may itself call StopSearch with a new
    // one.
    EmptyCallback callback = std::exchange(callWhenStopped, nullptr);
    if (callback) callback();
}
