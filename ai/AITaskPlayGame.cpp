/*
 * Plays the match for a computer player by choosing one tactic, queuing its tasks and replacing
 * itself with a fresh strategist when they end. Activation runs DecideOnStrategy, which tries the
 * tactics in a fixed order; a tactic either adds its tasks and records its name and site through
 * Chose, or returns false with nothing queued. While the plan runs, Update lets the defence
 * interrupt it and enforces a time limit. A failed plan is set aside under its name and site, so
 * that the next strategist does not pick the same one at once.
 */
#include "ai/AITaskPlayGame.h"

#include <algorithm>

#include "ai/AIController.h"
#include "ai/AITaskConnect.h"
#include "ai/AITasksComposite.h"
#include "ai/AIToolIsBaseUnderAttack.h"
#include "ai/AIToolWayOpener.h"
#include "ai/AIToolZaptorSiteChooser.h"
#include "ai/PgenSiteChooser.h"
#include "arena/Block.h"
#include "arena/EnergyGrids.h"
#include "arena/Infrastructure.h"
#include "arena/energy/EnergyGrid.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match/Player.h"

namespace {

const ThingGrid& Solids() { return Refs::Ref->_SolidsGrid; }

// Stands for "no site found", so square (0, 0) cannot be chosen as one.
constexpr Coord NoSite{0, 0};

// The team's turret blocks with their turret roles, in the team list's order.
template <class Visit>
void ForEachOwnZaptor(const AIController& controller, Visit visit) {
    // The visitor returns true to end the walk. Freed blocks and blocks without a turret role are
    // skipped.
    const ZaptorGrid* grid = ZaptorGrid::Instance.get();
    if (!grid) return;
    for (const auto& handle : grid->GetTeamsZaptors(controller.TeamNum())) {
        Block* block = handle.get();
        Zaptor* role = block ? dynamic_cast<Zaptor*>(block->Energon.get()) : nullptr;
        if (role && visit(*block, *role)) return;
    }
}

}  // namespace

AITaskPlayGame::AITaskPlayGame(AIController& controller, AITask* parent) : AITask(controller, parent) {}

std::string AITaskPlayGame::Describe() const { return Strategy.empty() ? "PlayGame" : "PlayGame: " + Strategy; }

// Slow players get more time: at speed 0.2 a step takes 0.6 seconds, five times as long as at
// speed 1, and the step part of the limit grows alike. MinPlanSeconds is the floor for fast ones.
float AITaskPlayGame::PlanTimeLimit() const {
    return std::max(MinPlanSeconds, PlanStepsLimit * Controller.MovementTime());
}

void AITaskPlayGame::Update() {
    const Player* me = Controller.GetPlayer();
    // BaseImDone rather than ImDone: it reaches the controller and leaves the player passive,
    // where ImDone would start another strategist.
    if (!me || me->IAmDead) return BaseImDone(false);
    // A freed enemy counts as dead, and with an empty list the test is true, so a player without
    // enemies stops at once.
    const bool enemiesDead = std::all_of(Controller.Enemies.begin(), Controller.Enemies.end(),
                                         [](const engine::Handle<Player>& enemy) { return !enemy || enemy->IAmDead; });
    if (enemiesDead) return BaseImDone(true);
    // The defence comes before BaseUpdate: it may drop the current child, which is not running at
    // this point, and the new wall gets its first update in the same frame. Before activation
    // there is no child, so nothing is defended then.
    if (CurrentTask && !CurrentTask->InDefense) Defend();
    // The clock starts after activation and is not reset by a defence wall, so an interrupted plan
    // and the wall share one limit.
    if (activated && (planTime_ += engine::Time::deltaTime()) > PlanTimeLimit()) return ImDone(false);
    BaseUpdate();
}

void AITaskPlayGame::Activate() { DecideOnStrategy(); }

// Success and failure both lead to a new decision in a later frame; only failure sets the plan
// aside. The base version is not called, so the controller does not fall passive.
void AITaskPlayGame::ImDone(bool succeeded) {
    if (!succeeded && !Strategy.empty()) Controller.FailedPlans.SetAside(Strategy, site_, engine::Time::time());
    Controller.SetRoot(std::make_unique<AITaskPlayGame>(Controller, nullptr));
}

bool AITaskPlayGame::Chose(const char* tactic, Coord site) {
    Strategy = tactic;
    site_ = site;
    return true;
}

// Worked out at the first request and then kept for this strategist's life. The next strategist
// starts with a new one, so changes in the arena are seen at its decision.
const ReachableSquares& AITaskPlayGame::Reach() {
    if (!reach_) reach_.emplace(Controller);
    return *reach_;
}

// Does not ask whether the square is empty, so it also suits blocks that are to be picked up;
// Buildable adds that test.
bool AITaskPlayGame::Workable(const char* tactic, Coord site) {
    return !Controller.NeverBuildHere(site) && Reach().CanWorkOn(site) &&
           !Controller.FailedPlans.IsSetAside(tactic, site, engine::Time::time());
}

bool AITaskPlayGame::Buildable(const char* tactic, Coord site) {
    return !Solids().IsAnyBlockHere(site) && Workable(tactic, site);
}

// Low income puts the economy ahead of attack: with a threshold of 3, an income of 2 tries TryEco
// first, while 3 tries TryAttack first. ecoTried keeps a failed TryEco from being run twice, and
// idling is left when nothing fits.
void AITaskPlayGame::DecideOnStrategy() {
    bool ecoTried = false;
    if (Controller.NetBankEnergyFlow() < Controller.Personality().AlwaysECOWhenIncomebelowThis) {
        if (TryEco()) return;
        ecoTried = true;
    }
    if (TryAttack()) return;
    if (!ecoTried && TryEco()) return;
    Chose("Idle", Controller.Cell());
    Add<AITaskIdle>();
}

bool AITaskPlayGame::TryAttack() { return WinDuel() || Cheez() || SuperZaptor() || NormalZaptor(); }

// The order is the priority, as the first tactic that succeeds ends the chain. The way to a
// reactor site is opened only when no new reactor could be planned.
bool AITaskPlayGame::TryEco() {
    return PickUpIdleZaptor() || DismantleSuperZaptor() || ConnectProfitableGroup() || BuildAndConnectNewPgen() ||
           OpenTheWayToPgen();
}

// Either a good income or a good forecast is enough, and both must exceed their limit. Reserve 10
// and income 3 forecast 10 + 2 x 3 = 16, which passes a bank limit of 15 but not one of 16.
bool AITaskPlayGame::NormalGate() const {
    const AIPersonality& p = Controller.Personality();
    return Controller.NetBankEnergyFlow() > p.NormalZaptorWhenIncomeAboveThis ||
           Controller.MoneyInBankXSecondsInFuture(4) > p.NormalZaptorWhenBankWillBeAboveThis;
}

bool AITaskPlayGame::SuperGate() const {
    const AIPersonality& p = Controller.Personality();
    return Controller.NetBankEnergyFlow() > p.SuperZaptorWhenIncomeAboveThis ||
           Controller.MoneyInBankXSecondsInFuture(4) > p.SuperZaptorWhenBankWillBeAboveThis;
}

bool AITaskPlayGame::DecideToWinDuel() const { return Controller.Personality().WinDuels; }
bool AITaskPlayGame::DecideToCheez() const { return Controller.Personality().BuildCheez; }
bool AITaskPlayGame::DecideToBuildSuperLaser() const { return Controller.Personality().BuildSuperZaptors; }
bool AITaskPlayGame::DecideToBuildNormalZaptor() const { return NormalGate(); }

// Looks for an own normal muzzle that is firing at another active turret and has no block in
// front, and puts a further turret on that front square. A muzzle on a connected grid is preferred
// and ends the search; failing that, the first one found is taken and its grid is connected before
// the turret is built.
bool AITaskPlayGame::WinDuel() {
    if (!DecideToWinDuel() || !SuperGate()) return false;
    const Block* first = nullptr;
    const Block* connected = nullptr;
    ForEachOwnZaptor(Controller, [&](const Block& block, const Zaptor& role) {
        const bool duelling = role.ShootingOtherActivezaptor && role.IsMuzzle() &&
                              role._DamageType == DamageType::OneNormal &&
                              !Solids().IsAnyBlockHere(block.Position + Controller.CoordTowardsThem());
        if (!duelling) return false;
        if (!first) first = &block;
        if (role.EGridImIn && role.EGridImIn->Connected()) connected = &block;
        return connected != nullptr;
    });
    if (!first) return false;
    const Block& chosen = connected ? *connected : *first;
    const Coord front = chosen.Position + Controller.CoordTowardsThem();
    if (!Workable("WinDuel", front)) return false;
    if (!connected) {
        if (const EnergyGrid* grid = chosen.Energon->EGridImIn)
            Add<AITaskConnect>(*grid);
        else
            Add<AITaskConnect>(chosen.Position);
    }
    Add<AITaskBuildThisBlockHere>(front, Things::Zaptor, false);
    return Chose("WinDuel", front);
}

// The rectangle is used as a pair of squares: Position takes the reactor and Size the turret. Both
// must be buildable before anything is queued, and a failure is set aside under the reactor's
// square.
bool AITaskPlayGame::Cheez() {
    if (!DecideToCheez() || !NormalGate()) return false;
    AIToolZaptorSiteChooser chooser;
    const CoordRect site = Controller.Personality().BuildSuperCheez ? chooser.FindBestSuperCheezSite(Controller)
                                                                     : chooser.FindBestCheezSite(Controller);
    const char* tactic = Controller.Personality().BuildSuperCheez ? "SuperCheez" : "Cheez";
    // The cheese sites are squares of the built-in arena: elsewhere they need not be fuel nodes.
    if (site == CoordRect::Zero || !AIToolPgenSiteChooser::IsUsableReactorSquare(site.Position, Controller.TeamNum()) ||
        !Buildable(tactic, site.Position) || !Buildable(tactic, site.Size))
        return false;
    Add<AITaskBuildThisBlockHere>(site.Position, Things::Pgen, false);
    Add<AITaskBuildThisBlockHere>(site.Size, Things::Zaptor, false);
    return Chose(tactic, site.Position);
}

bool AITaskPlayGame::SuperZaptor() {
    if (!DecideToBuildSuperLaser() || !SuperGate()) return false;
    const Coord site = AIToolZaptorSiteChooser().FindBestSuperZaptorSite(Controller);
    // The chooser offers a single square here, so an unbuildable one ends the tactic. NormalZaptor
    // hands its chooser the same test as a filter instead.
    if (site == NoSite || !Buildable("SuperZaptor", site)) return false;
    BuildZaptor(site);
    return Chose("SuperZaptor", site);
}

bool AITaskPlayGame::NormalZaptor() {
    if (!DecideToBuildNormalZaptor()) return false;
    const Coord site = AIToolZaptorSiteChooser().FindBestZaptorSite(
        Controller, [this](Coord square) { return Buildable("NormalZaptor", square); });
    if (site == NoSite) return false;
    BuildZaptor(site);
    return Chose("NormalZaptor", site);
}

// The turret must come first: the connect task fails when no own block stands on its site.
void AITaskPlayGame::BuildZaptor(Coord zaptorSite) {
    Add<AITaskBuildThisBlockHere>(zaptorSite, Things::Zaptor, false);
    Add<AITaskConnect>(zaptorSite);
}

bool AITaskPlayGame::DismantleSuperZaptor() {
    if (!Controller.Personality().DismantleSuperZaptors) return false;
    const Block* chosen = nullptr;
    ForEachOwnZaptor(Controller, [&](const Block& block, const Zaptor& role) {
        // Picks the first super muzzle that is firing, but not at another active turret.
        if (role._DamageType == DamageType::TwoSuper && role.IsMuzzle() && role.zapting &&
            !role.ShootingOtherActivezaptor)
            chosen = &block;
        return chosen != nullptr;
    });
    if (!chosen || !Workable("DismantleSuperZaptor", chosen->Position)) return false;
    Add<AITaskMoveAndPickup>(chosen->Position);
    return Chose("DismantleSuperZaptor", chosen->Position);
}

bool AITaskPlayGame::ConnectProfitableGroup() {
    const EnergyGrids* grids = Controller.TeamGrids();
    if (!grids) return false;
    const float now = engine::Time::time();
    for (const auto& grid : grids->TheGrids) {
        // Only a group that produces more than it uses and has no bank block yet is worth
        // connecting. The first such group is taken, not the richest.
        if (!grid || grid->GetNetEProduction() <= 0 || !grid->BankBlocks.empty() || grid->Elements.empty()) continue;
        // Must be the same square AITaskConnect derives from the grid, or a failed connection
        // would be remembered under the wrong site.
        const Coord first = grid->Elements.begin()->first;  // where the connect task starts
        if (Controller.FailedPlans.IsSetAside("ConnectProfitableGroup", first, now)) continue;
        Add<AITaskConnect>(*grid);
        return Chose("ConnectProfitableGroup", first);
    }
    return false;
}

// Squares where this plan failed lately are filtered out inside the chooser, so it can still offer
// another one.
bool AITaskPlayGame::BuildAndConnectNewPgen() {
    const float now = engine::Time::time();
    const Coord site = AIToolPgenSiteChooser::IdentifyBestPgenSite(Controller, [&](Coord square) {
        return !Controller.FailedPlans.IsSetAside("BuildAndConnectNewPgen", square, now);
    });
    if (site == NoSite) return false;
    Add<AITaskBuildAndConnectPgen>(site);
    return Chose("BuildAndConnectNewPgen", site);
}

bool AITaskPlayGame::OpenTheWayToPgen() {
    const std::optional<Coord> site = AIToolWayOpener::FindTurretSite(Controller, Reach());
    if (!site || !Workable("OpenTheWayToPgen", *site)) return false;
    BuildZaptor(*site);
    return Chose("OpenTheWayToPgen", *site);
}

bool AITaskPlayGame::PickUpIdleZaptor() {
    for (Coord idle : Controller.IdleZaptors.LongIdle(engine::Time::time())) {
        // A line whose muzzle the player cannot walk up to is taken apart from a barrel it can reach.
        const std::optional<Coord> block = LineBlockToPickUp(idle);
        if (!block) continue;
        // Its lane gave it nothing to shoot: no new turret goes there for a while either.
        Controller.FailedPlans.SetAside("NormalZaptor", idle, engine::Time::time());
        Add<AITaskMoveAndPickup>(*block);
        return Chose("PickUpIdleZaptor", *block);
    }
    return false;
}

// Prefers the muzzle and otherwise returns the first barrel behind it that can be worked on. No
// result means that no block of the line will do, and the caller goes on to the next idle turret.
std::optional<Coord> AITaskPlayGame::LineBlockToPickUp(Coord muzzle) {
    if (Workable("PickUpIdleZaptor", muzzle)) return muzzle;
    const Block* block = Solids().GetThingHere(muzzle);
    const Zaptor* role = block ? dynamic_cast<const Zaptor*>(block->Energon.get()) : nullptr;
    if (!role) return std::nullopt;
    for (const auto& barrel : role->ComponentsBehindMe)
        if (const Block* part = barrel ? barrel->GetBlock() : nullptr; part && Workable("PickUpIdleZaptor", part->Position))
            return part->Position;
    return std::nullopt;
}

void AITaskPlayGame::Defend() {
    // With an empty bank and no income the current plan is left alone.
    if (Controller.MoneyInBank() <= 0 && Controller.NetBankEnergyFlow() <= 0) return;
    if (ReplaceDefenceBlock()) return;
    if (DefendBase()) return;
    DefendPgen();
}

bool AITaskPlayGame::ReplaceDefenceBlock() {
    std::vector<Coord>& lost = Controller.DbloksplodePoses;
    if (lost.empty()) return false;
    const Coord square = lost.front();
    // Taken off the list before the square is checked, so each loss is handled once. If the square
    // is already filled, the call returns false and the other defences get their turn.
    lost.erase(lost.begin());
    engine::Log::Debug("AI rebuilds defence block " + square.ToString());
    if (Solids().IsAnyBlockHere(square)) return false;
    BuildSingleWallInDefense(square, true, true);
    Strategy = "ReplaceDefenceBlock";
    return true;
}

bool AITaskPlayGame::DefendBase() {
    const Infrastructure* base = Controller._PlayerInfra();
    // The limit itself still counts: at 0.5 a base with ratio 0.5 is defended and one with 0.6 is
    // not.
    if (!base || base->GetHPRatio() > Controller.Personality().AlwaysDefendWhenBaseBelowThis) return false;
    const Zaptor* enemy = AIToolIsBaseUnderAttack::GetEnemyZaptorFiringOnMyBase(Controller);
    if (!enemy) return false;
    const bool twoWalls = Controller.Personality().SuperDefendBase;
    bool queued = false;
    const Coord first = AIToolIsBaseUnderAttack::DetermineDefenseBlockPos(*enemy, Controller, 1);
    if (!Solids().IsAnyBlockHere(first)) {
        // Drops the running plan. The second wall below is added without wiping, so it queues
        // behind this one instead of replacing it.
        BuildSingleWallInDefense(first, twoWalls, true);
        queued = true;
    }
    if (twoWalls) {
        const Coord second = AIToolIsBaseUnderAttack::DetermineDefenseBlockPos(*enemy, Controller, 2);
        if (!Solids().IsAnyBlockHere(second)) {
            // Asked again on every frame until it is built: queued once.
            if (!DefenceQueuedFor(second)) BuildSingleWallInDefense(second, true, false);
            // Also set when the wall was queued earlier, so DefendPgen does not wipe it from the
            // queue.
            queued = true;
        }
    }
    if (queued) Strategy = "DefendBase";
    return queued;
}

// Takes the first damaged reactor whose front square has no block; reactors already covered there
// are passed over.
bool AITaskPlayGame::DefendPgen() {
    const Infrastructure* base = Controller._PlayerInfra();
    if (!Controller.Personality().DefendPgens || !base) return false;
    for (const auto& handle : base->AllMyPgens) {
        const Block* reactor = handle.get();
        if (!reactor || !reactor->BeingDamaged) continue;
        const Coord front = reactor->Position + Controller.CoordTowardsThem();
        if (Solids().IsAnyBlockHere(front)) continue;
        BuildSingleWallInDefense(front, true, true);
        Strategy = "DefendPgen";
        return true;
    }
    return false;
}

// With wipe the old plan is dropped without a result, and site_ moves to the wall, so a failure is
// set aside under the wall's square. InDefense on the child keeps Update from calling Defend again
// while that wall is the current task.
void AITaskPlayGame::BuildSingleWallInDefense(Coord defendBlockPos, bool defenseblock, bool wipe) {
    if (wipe) {
        WipeCurrentTasks();
        site_ = defendBlockPos;
    }
    Add<AITaskBuildThisBlockHere>(defendBlockPos, Things::Wall, defenseblock).InDefense = true;
}

// Looks at the running child as well as the queue. An empty CurrentTask is no match, since casting
// a null pointer gives null.
bool AITaskPlayGame::DefenceQueuedFor(Coord square) const {
    const auto isWallFor = [square](const std::unique_ptr<AITask>& task) {
        const auto* wall = dynamic_cast<const AITaskBuildThisBlockHere*>(task.get());
        return wall && wall->InDefense && wall->site == square;
    };
    return isWallFor(CurrentTask) || std::any_of(SequenceOfTasks.begin(), SequenceOfTasks.end(), isWallFor);
}
