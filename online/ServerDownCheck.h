#pragma once
// The offline watchdog of online and practice matches: every 2 s of game time it asks the backend
// client whether the login still holds, and shows the warning once it does not. It never tries to
// reconnect; the warning, once shown, stays.

#include "engine/Component.h"
#include "engine/Handle.h"

class ServerDownCheck : public engine::Component {
public:
    static constexpr float CheckEvery = 2.0f;

    engine::Handle<engine::GameObject> OfflineWarningText;

    // Whether the current match is one the watchdog guards.
    static bool GuardsCurrentMatch();

protected:
    void Start() override;

private:
    engine::Routine CheckServer();
};
