#pragma once
// The strategist: the root task of a computer player. When activated it chooses one short plan
// (economy, attack or idling) and queues its tasks; when the plan ends, in success or failure, it
// hands the root to a fresh strategist, which decides again on the next frame. Between decisions
// it watches for attacks on the base and the reactors and interrupts the plan to build walls.
// It stops the computer player for good when its own character or every enemy is dead.
//
// A plan that runs longer than PlanTimeLimit (MinPlanSeconds, or PlanStepsLimit steps at the
// player's pace when that is longer) is abandoned: no plan can hold the computer player for ever.
// A plan that fails is set aside for a while with its site (the controller's FailedPlans), and no
// tactic chooses a site the player cannot walk up to or a shop's square, so an impossible plan is
// not tried again and again. Where only weak walls close off the fuel nodes, a turret shoots the
// way open; a turret that has fired at nothing for a while is picked up (and later sold or placed).

#include <optional>
#include <string>

#include "ai/AITask.h"
#include "ai/ReachableSquares.h"
#include "core/Coord.h"

class AITaskPlayGame : public AITask {
public:
    static constexpr float MinPlanSeconds = 60.0f;
    static constexpr int PlanStepsLimit = 500;

    // The tactic the decision chose, for the report; empty until it has decided.
    std::string Strategy;

    AITaskPlayGame(AIController& controller, AITask* parent);

    void Update() override;
    void Activate() override;
    void ImDone(bool succeeded) override;
    std::string Describe() const override;

    void DecideOnStrategy();
    bool TryAttack();
    bool TryEco();
    void Defend();

    // Attack.
    bool WinDuel();
    bool Cheez();
    bool SuperZaptor();
    bool NormalZaptor();
    void BuildZaptor(Coord zaptorSite);
    bool DecideToWinDuel() const;
    bool DecideToCheez() const;
    bool DecideToBuildSuperLaser() const;
    bool DecideToBuildNormalZaptor() const;
    // Income or forecast above the personality's thresholds.
    bool NormalGate() const;
    bool SuperGate() const;

    // Economy.
    bool DismantleSuperZaptor();
    bool ConnectProfitableGroup();
    bool BuildAndConnectNewPgen();
    bool OpenTheWayToPgen();
    bool PickUpIdleZaptor();

    // Defence.
    bool ReplaceDefenceBlock();
    bool DefendBase();
    bool DefendPgen();
    void BuildSingleWallInDefense(Coord defendBlockPos, bool defenseblock, bool wipe);

    float PlanTimeLimit() const;

private:
    // True after noting the tactic that queued work and its site.
    bool Chose(const char* tactic, Coord site);
    // The player can walk up to the site, it is no shop's, and the tactic was not set aside there.
    bool Workable(const char* tactic, Coord site);
    // Workable, and nothing stands there yet.
    bool Buildable(const char* tactic, Coord site);
    const ReachableSquares& Reach();
    // The block of an idle turret line to pick up: the muzzle, else the first barrel the player can
    // walk up to.
    std::optional<Coord> LineBlockToPickUp(Coord muzzle);
    // A defence wall for the square is queued or running already.
    bool DefenceQueuedFor(Coord square) const;
    float planTime_ = 0;
    Coord site_{0, 0};
    std::optional<ReachableSquares> reach_;  // found once per decision, when a tactic asks
};
