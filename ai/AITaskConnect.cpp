/*
 * Plans a row of wall-building children once, on activation, and checks after each finished child
 * whether the block is connected by then. Each frame it also makes sure that the block itself
 * still stands.
 */
#include "ai/AITaskConnect.h"

#include "ai/AIController.h"
#include "ai/AITasksComposite.h"
#include "ai/AITasksPrimitive.h"
#include "ai/AIToolConnecter.h"
#include "ai/DebugViews.h"
#include "arena/energy/EnergyGrid.h"
#include "core/References.h"

namespace {

// An empty grid gives Coord::Null as the site.
Coord FirstElement(const EnergyGrid& grid) {
    return grid.Elements.empty() ? Coord::Null : grid.Elements.begin()->first;
}

}  // namespace

AITaskConnect::AITaskConnect(AIController& controller, AITask* parent, Coord square)
    : AITask(controller, parent), site(square) {}

AITaskConnect::AITaskConnect(AIController& controller, AITask* parent, const EnergyGrid& grid)
    : AITaskConnect(controller, parent, FirstElement(grid)) {}

std::string AITaskConnect::Describe() const { return DescribeAt("Connect", site); }

bool AITaskConnect::IsConnected() const { return AIToolConnecter::IsThisBlockConnected(site, Controller); }

void AITaskConnect::Activate() {
    if (IsConnected()) return ImDone(true);
    AIToolConnecter connecter;
    const auto path = connecter.GetShortestConnectionPathToThis(Controller, site);
    if (!path || path->empty()) return ImDone(false);
    for (Coord square : *path) {
        Add<AITaskBuildThisBlockHere>(square, Things::Wall, false);
        ConnectionVisualiserGrid::Mark(square, ConnectionVisualiserGrid::Planned);
    }
}

void AITaskConnect::Update() {
    BaseUpdate();
    // Checked after the children have run, and only while no result has been reported.
    if (!done && !Refs::Ref->_SolidsGrid.IsOneOfMyBlocksHere(site, Controller.PlayerNum())) ImDone(false);
}

void AITaskConnect::ChildDone(bool succeeded) {
    // The base step comes first, so a failed wall fails this task even if the block is connected;
    // the later ImDone(true) is then ignored.
    AITask::ChildDone(succeeded);
    if (IsConnected()) ImDone(true);
}
