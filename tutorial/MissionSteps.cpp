/*
 * Wraps the tutorial's managers in short calls for the mission scripts. The outline, zoom and
 * awaitable message calls look up the current instance themselves and do nothing when it is
 * absent, so a script need not check first.
 */
#include "tutorial/MissionSteps.h"

#include "arena/EnergyGrids.h"
#include "arena/TeamInfrastructureManager.h"
#include "core/Constants.h"
#include "core/References.h"
#include "match/Player.h"
#include "tutorial/RightSideMessager.h"
#include "tutorial/ZoomCamOnBase.h"

namespace MissionSteps {

// Starts the message on the messager and hands back its routine, so the script chooses whether to
// wait. Without a messager the reference is empty.
engine::RoutineRef Show(RandomStrings text) {
    RightSideMessager* messager = RightSideMessager::Instance.get();
    return messager ? messager->StartRoutine(messager->DisplayMessage(Text(text))) : engine::RoutineRef{};
}

void Permanent(RandomStrings text) { RightSideMessager::CreatePermanentMessage(Text(text)); }

void Bottom(RandomStrings text) { RightSideMessager::CreatePermanentBottomMessage(Text(text)); }

engine::RoutineRef Replace(RandomStrings text) {
    RightSideMessager* messager = RightSideMessager::Instance.get();
    return messager ? messager->StartRoutine(messager->ReplacePermanentMessage(Text(text))) : engine::RoutineRef{};
}

void Delete() { RightSideMessager::DeletePermanentMessage(); }

void Outline(GoalOutLines which) { OutlineIndex(static_cast<int>(which)); }

// Takes the raw index so that 10, the enemy base, can be shown too; Outline casts its enum value
// and comes here.
void OutlineIndex(int index) {
    if (GoalOutlineManager* outlines = GoalOutlineManager::Instance.get()) outlines->ShowOutLine(index);
}

void HideOutlines() {
    if (GoalOutlineManager* outlines = GoalOutlineManager::Instance.get()) outlines->HideOutLines();
}

void ZoomIn() {
    if (ZoomCamOnBase* zoom = ZoomCamOnBase::Instance.get()) zoom->ZoomOnBase();
}

void ZoomOut() {
    if (ZoomCamOnBase* zoom = ZoomCamOnBase::Instance.get()) zoom->ZoomNormal();
}

const std::string& Text(RandomStrings key) { return Constants::GetRandomString(key); }

Player* PlayerOne() { return Refs::Ref ? Refs::Ref->GetPlayer<Player>(1) : nullptr; }

int Income() {
    const TeamInfrastructureManager* tinfra = TeamInfrastructureManager::Instance.get();
    const EnergyGrids* grids = tinfra && PlayerOne() ? tinfra->GetMyEnergyGrid(1) : nullptr;
    // Zero can mean a balanced income, or that the player or the grid is not there.
    return grids ? grids->GetNetEFlow(true) : 0;
}

}  // namespace MissionSteps
