#pragma once
// The ball growing inside a producing reactor: it starts small as a ball leaves and reaches full
// size when the next one is due, while the reactor's symbol brightens with it. Only drawn: a world
// that draws nothing shows the ball and lights the symbol but skips the growth.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Routine.h"

class PgenArt;
class staticEnergyBall;
namespace engine {
class GameObject;
}

class BallMaker : public engine::Component {
public:
    static constexpr float EballMinScale = 0.05f;
    static constexpr float EballMaxScale = 0.4f;

    engine::Handle<staticEnergyBall> Ball;
    engine::Handle<engine::GameObject> BallParent;  // its x and y scale grow the ball; hidden while idle
    engine::Handle<PgenArt> PgenInnerLight;         // may be empty
    float productionTime = 2;                       // seconds from one ball to the next

    void Init(const engine::Color& col, float prodtime, PgenArt* pgeninner);
    // Shows the ball and grows it from small over one production time; a growth already running
    // goes on (the newest one draws last).
    void MakeBall();
    // Hides the ball and darkens the symbol.
    void Stop();
    // 0 small, 1 ready.
    void SetStuff(float ratio);

private:
    engine::Routine MakeBallCo();
};
