#pragma once
// Automatic matchmaking while the player practises in the arena: once logged in it asks the
// backend for an opponent under "onevoneonline22", and asks again after every not-found, pausing
// RetryPause seconds first so that a failing backend is not flooded. Stopping lets the request
// under way end; the stop callback runs once when it ends without a match, or after
// StopWaitLimit seconds at the latest (the request is then cancelled).

#include "core/Callbacks.h"
#include "engine/Component.h"

class MatchSearcher : public engine::Component {
public:
    static constexpr float RetryPause = 2.0f;
    static constexpr float StopWaitLimit = 5.0f;

    bool doSearch = false;
    EmptyCallback callWhenStopped;

    void SearchForMatch();
    void SearchOnce();
    void MatchFound() {}
    void MatchNotFound();
    void StopSearch(EmptyCallback whenover);
    // A request is under way.
    bool Searching() const { return searching_; }

private:
    engine::Routine SearchWhenLoggedOn();
    engine::Routine SearchAfterPause();
    engine::Routine StopAfterLimit();
    void Stopped();

    bool searching_ = false;
    engine::RoutineRef search_, stopLimit_;
};
