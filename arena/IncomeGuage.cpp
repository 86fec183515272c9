/*
 * Polls the team's net energy flow every frame and redraws the circles and border when the number
 * differs from the last one drawn. Start has to record the row's resting position before the first
 * redraw may move it.
 */
#include "arena/IncomeGuage.h"

#include <algorithm>
#include <cstdlib>

#include "arena/EnergyGrids.h"
#include "arena/Infrastructure.h"
#include "arena/TeamInfrastructureManager.h"
#include "core/References.h"
#include "core/services/PlayerColours.h"
#include "engine/Transform.h"

void IncomeGuage::Start() {
    if (engine::GameObject* balls = BallsParent.get()) BallsParentUpPos = balls->transform().localPosition();
}

void IncomeGuage::Update() {
    const Infrastructure* infra = Infra.get();
    const TeamInfrastructureManager* tinfra = TeamInfrastructureManager::Instance.get();
    if (!infra || !tinfra) return;
    const EnergyGrids* grids = tinfra->GetMyTeamsEnergyGrid(infra->Data.T);
    // A team without energy grids counts as zero income, which shows the border and no circles.
    const int netflow = grids ? grids->NetEFlowThisFrame(true) : 0;
    if (netflow != lastIncome) {
        SetIndicatorsPhysical(netflow);
        SetBorderMaterial(netflow);
    }
    lastIncome = netflow;
}

void IncomeGuage::SetIndicatorsPhysical(int netflow) {
    // The sign is dropped here and returns as colour: -3 lights three circles in the damage
    // colour, while 12 lights eight in the highlight colour.
    const int amountToShow = std::min(MaxCircles, std::abs(netflow));
    MoveIfEvenOrOdd(amountToShow);
    for (int i = 0; i < static_cast<int>(CircleMeshes.size()); ++i) {
        engine::MeshRenderer* circle = CircleMeshes[i].get();
        if (!circle) continue;
        const bool shown = i < amountToShow;
        circle->gameObject()->SetActive(shown);
        if (shown) SetIndicatorsColor(*circle, netflow >= 0);
    }
}

void IncomeGuage::SetBorderMaterial(int netflow) {
    if (engine::GameObject* border = Border.get()) border->SetActive(netflow <= 0);
}

void IncomeGuage::MoveIfEvenOrOdd(int amountToShow) {
    engine::GameObject* balls = BallsParent.get();
    if (!balls) return;
    const engine::GameObject* down = BallsParentDown.get();
    const bool odd = amountToShow % 2 == 1;
    // Without a BallsParentDown the row stays at its recorded position for odd counts too.
    balls->transform().SetLocalPosition(odd && down ? down->transform().localPosition() : BallsParentUpPos);
}

void IncomeGuage::SetIndicatorsColor(engine::MeshRenderer& ren, bool positive) {
    // Infra is used unchecked because Update returns before any drawing when the base is gone.
    engine::Color colour = Infra->Palette.HighLightColour;
    if (!positive) {
        const playerColours* colours = Refs::Ref ? Refs::Ref->_playerColours.get() : nullptr;
        colour = colours ? colours->Damage : engine::Color(1, 0, 0);
    }
    ren.material.SetColor(ColourProperty, colour);
}
