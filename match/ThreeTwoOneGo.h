#pragma once
// The count-in that starts every round: a versus splash with its sting (not on a rematch), then
// "3", "2", "1" and "GO!", which releases the players. Until then they may turn but not step.
// When any player's cell changes during the count-in (a peer already playing, a replay), it jumps
// to "GO!" at once. The arena set-up sets NoIntro for the kinds of match that start without it.

#include <string>

#include "arena/art/FadeThingInOut.h"
#include "core/Callbacks.h"
#include "core/Coord.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/OrderedMap.h"
#include "engine/RendererFigures.h"

class ThreeTwoOneGo : public engine::Component {
public:
    inline static engine::Handle<ThreeTwoOneGo> Instance;

    engine::Handle<engine::TextMesh> StartMessage;    // the number or "GO!", fading out
    engine::Handle<FadeThingInOut> Fader;             // fades StartMessage
    engine::Handle<engine::GameObject> MatchFoundOb;  // the versus splash while it is shown
    bool skipped = false;                             // a player's step cut the count-in short
    // Skip the count-in entirely: the object removes itself when it starts and nobody is held.
    bool NoIntro = false;
    engine::OrderedMap<int, Coord> InitialPlayerPositions;  // player number -> cell at the start

    static constexpr float SplashTime = 2.2f;
    static constexpr float RematchWait = 1;
    static constexpr float ThreeTime = 0.623f, TwoTime = 0.632f, OneTime = 0.618f, GoTime = 1;

    void SetInitialPositions();
    void MatchFound();
    void DeleteMatchFound();
    void Three();
    void Two();
    void One();
    void Go();
    void Done();
    // Shows the message at full strength and fades it out over delay seconds, then calls back. A
    // new fade stops the one before, callback and all.
    void CallFader(float delay, const std::string& message, EmptyCallback callback);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool AnyPlayerHasMoved() const;
    // The framed arena's middle is where the camera looks.
    static void CentreOnCamera(engine::TextMesh& label);
};
