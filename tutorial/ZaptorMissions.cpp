// Maps 4 and 5: too many Zaptors, and destroying the enemy base.

#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/EnergyBlock.h"
#include "arena/Infrastructure.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/energy/EnergyLines.h"
#include "core/Prefabs.h"
#include "core/References.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "match/Immobiliser.h"
#include "tutorial/MissionScripts.h"
#include "tutorial/MissionSteps.h"
#include "tutorial/ProperTutorialMan.h"
#include "tutorial/TutorialDoneMark.h"

using namespace MissionSteps;

// Runs the lesson from top to bottom, and each co_await holds it until that step is over. SetGoals
// is started without waiting, because it has to keep the markers current while CheckRemoveZaptors
// waits for the income to recover.
engine::Routine RemoveZaptorsMission::PlayMission() {
    Immobiliser::PlayersCanOnlyBuyThis(true, {});
    Immobiliser::PlayersCantPickup(true);
    Immobiliser::RestrictAllBlocks();
    // Has to follow RestrictAllBlocks, which would otherwise restrict the Zaptors again.
    UnrestrictZaptors();
    co_await engine::WaitSeconds(ShortWait);
    co_await Show(RandomStrings::NowWeHaveMoreZaptors);
    co_await Show(RandomStrings::ZaptorsUseIncomeTowork);
    Permanent(RandomStrings::DisconnectZaptors);
    StartRoutine(SetGoals());
    co_await StartRoutine(CheckRemoveZaptors());
    TurnOffAllGoals();
    Delete();
    ProperTutorialMan::NextTuteMap();
}

void RemoveZaptorsMission::UnrestrictZaptors() {
    if (!Refs::Ref) return;
    for (Block* block : Refs::Ref->_SolidsGrid.GetAll())
        if (block && block->WhatAmI == Things::Zaptor) block->Restricted = false;
}

// Puts one marker on each Zaptor present at the start, then shows or hides the markers frame by
// frame until TurnOffAllGoals clears checkingzaptors. Zaptors that appear later get no marker.
engine::Routine RemoveZaptorsMission::SetGoals() {
    const Prefabs* prefabs = Refs::Ref ? Refs::Ref->_Prefabs.get() : nullptr;
    if (!prefabs) co_return;
    for (Block* block : Refs::Ref->_SolidsGrid.GetAll()) {
        if (!block || block->WhatAmI != Things::Zaptor) continue;
        engine::GameObject* marker = engine::Instantiate(prefabs->OneByOneGoal, &block->transform());
        if (!marker) continue;
        const engine::Vector3 at = block->transform().position();
        // Takes the block's x and y but keeps the marker's own z, and with it its depth in the
        // drawing.
        marker->transform().SetPosition({at.x, at.y, marker->transform().position().z});
        // Both lists grow together, so index i means the same Zaptor in each. A Zaptor whose
        // marker could not be made is left out of both.
        Zaptors.emplace_back(block);
        Goals.emplace_back(marker);
    }
    while (checkingzaptors) {
        for (std::size_t i = 0; i < Zaptors.size(); ++i) {
            const Block* zaptor = Zaptors[i].get();
            if (zaptor && Goals[i]) Goals[i]->SetActive(IsZaptorConnected(*zaptor));
        }
        co_await engine::NextFrame();
    }
}

// Needs an energy grid, at least one line, and a grid that is itself connected. A Zaptor with one
// line into a grid that is cut off counts as disconnected, and its marker goes out.
bool RemoveZaptorsMission::IsZaptorConnected(const Block& blok) {
    const EnergyBlock* role = blok.Energon.get();
    if (!role || !role->EGridImIn) return false;
    const EnergyLines* lines = role->ConnectionLines.get();
    return lines && lines->HowManyConnections() > 0 && role->EGridImIn->Connected();
}

// An income of exactly 0 is not enough; the mission goes on waiting until it is positive.
engine::Routine RemoveZaptorsMission::CheckRemoveZaptors() {
    while (Income() <= 0) co_await engine::NextFrame();
}

void RemoveZaptorsMission::TurnOffAllGoals() {
    // Clearing the flag ends the loop in SetGoals. Hiding the markers alone would not last, as the
    // loop would show those of connected Zaptors again on the next frame.
    checkingzaptors = false;
    for (const auto& goal : Goals)
        if (goal) goal->SetActive(false);
}

engine::Routine DestroyEnemyBase::PlayMission() {
    Immobiliser::PlayersCanOnlyBuyThis(true, {Things::Zaptor});
    Immobiliser::PlayersCantPickup(true);
    Immobiliser::RestrictAllBlocks();
    co_await engine::WaitSeconds(ShortWait);
    co_await Show(RandomStrings::YouHaveLotsNow);
    Bottom(RandomStrings::DestroyEnemy);
    OutlineIndex(GoalOutlineManager::EnemyBaseOutline);
    co_await StartRoutine(WaitForEnemyBaseDead());
    // The mark is set as soon as the base has fallen and before the next map is asked for, so it
    // does not depend on what follows.
    TutorialDoneMark::TuteDone();
    Delete();
    ProperTutorialMan::NextTuteMap();
}

engine::Routine DestroyEnemyBase::WaitForEnemyBaseDead() {
    while (true) {
        // Looked up anew each frame, so no pointer is held across the wait. A missing manager or
        // base does not count as destroyed; only a base marked Dead ends the wait.
        const Infrastructure* base = BaseManager::Instance ? BaseManager::Instance->GetABaseOfThisTeam(2) : nullptr;
        if (base && base->Dead) co_return;
        co_await engine::NextFrame();
    }
}
