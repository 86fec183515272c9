#pragma once
// Ends the online session a while after its scene starts: the real-time connection is dropped
// and the matchmaking state cleared.

#include "engine/Component.h"

class EndInternetMatch : public engine::Component {
public:
    static constexpr float waittime = 2.5f;  // scaled seconds

protected:
    void Start() override;

private:
    engine::Routine EndLater();
};
