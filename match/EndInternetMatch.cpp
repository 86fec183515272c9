/*
 * Start only launches the coroutine, and the session ends once its wait has passed.
 */
#include "match/EndInternetMatch.h"

#include "core/services/OnlineServices.h"

void EndInternetMatch::Start() {
    StartRoutine(EndLater());
}

engine::Routine EndInternetMatch::EndLater() {
    co_await engine::WaitSeconds(waittime);
    Online().EndInternetMatch();
}
