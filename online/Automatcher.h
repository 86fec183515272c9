#pragma once
// The menus' automatic matchmaking widget: 4 s after it starts it shows its looking graphics, 4 s
// later it asks for an opponent under "autoMatch1v1", and after every not-found it asks again
// after RetryPause seconds. The stop button and switching it off cancel the request, which then
// reports nothing more; switched off without a search under way it cancels nothing. It never asks
// while the player is in a lobby, hosts, or plays in a live online session: a second search would
// take that one's match notifications, and a pairing would replace its session.

#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"

class Automatcher : public engine::Component {
public:
    static constexpr float waitAfterLoad = 4.0f;
    static constexpr float waitAfterAppear = 4.0f;
    static constexpr float RetryPause = 2.0f;

    engine::Handle<engine::GameObject> LookingForMatch;
    engine::Handle<engine::GameObject> LookForMatchButton;
    bool active = true;

    // In a lobby (host, member or spectator, also on the way in), hosting, or in a live online
    // session: the widget stays off.
    static bool AnotherOnlineActivityRuns();

    // Restarts the start-up sequence (also what the component runs when it starts).
    void StartSequence();
    // Without a value hides both objects.
    void ShowLookingGFX(std::optional<bool> looking);
    void LookForMatch();
    void MatchFound() { searching_ = false; }
    void MatchNotFound();
    void StartLookingButtonPressed();
    void StopLookingButtonPressed();
    void StopLookingForMatch();
    void Activate();
    void Deactivate();

protected:
    void Start() override { StartSequence(); }

private:
    engine::Routine StartupSequence();
    // A request of this widget is under way: only then does switching off cancel anything (a cancel
    // also ends the real-time match, which may be the lobby's or one this widget found).
    bool searching_ = false;
    engine::Routine LookAgainAfterPause();
};
