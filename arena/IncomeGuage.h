#pragma once
// The circles beside a base that show its team's net energy income each frame: one circle per unit
// (at most eight), in the base's highlight colour while the income holds up and in the damage colour
// while it runs at a loss, with a border while nothing is gained. An odd count of circles sits
// lower so that the row stays centred on the base.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Mathf.h"
#include "engine/Renderer.h"

class Infrastructure;

class IncomeGuage : public engine::Component {
public:
    static constexpr int MaxCircles = 8;
    static constexpr int NotDrawnYet = 1000;
    static constexpr const char* ColourProperty = "_Color";

    engine::Handle<engine::GameObject> Border;           // shown while the income is not positive
    engine::Handle<engine::GameObject> BallsParent;      // holds the circles
    engine::Handle<engine::GameObject> BallsParentDown;  // where the circles sit for an odd count
    std::vector<engine::Handle<engine::MeshRenderer>> CircleMeshes;
    engine::Handle<Infrastructure> Infra;
    engine::Vector3 BallsParentUpPos;  // where they sit for an even count
    int lastIncome = NotDrawnYet;      // the first frame always draws

protected:
    void Start() override;
    void Update() override;

private:
    void SetIndicatorsPhysical(int netflow);
    void SetBorderMaterial(int netflow);
    void MoveIfEvenOrOdd(int amountToShow);
    void SetIndicatorsColor(engine::MeshRenderer& ren, bool positive);
};
