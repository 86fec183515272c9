/*
 * Drives a computer player: it holds the root of the task tree, advances it once a frame and
 * answers the tasks' questions about the player, its team's money and the arena. Init supplies the
 * player and the path finder, Start collects the other players and picks the first root, and from
 * then on Update does the work. Tasks plan through the queries and act through Press and
 * PressAction. Roots and children that are dropped go to retired_, which Update empties at the
 * start of the next frame, so a task can end itself while it is still running.
 */
#include "ai/AIController.h"

#include <algorithm>

#include "ai/AITask.h"
#include "ai/AITaskPlayGame.h"
#include "ai/AITasksComposite.h"
#include "ai/AITasksPrimitive.h"
#include "ai/OtherPlayerTraversalCostCalc.h"
#include "ai/PathFinder.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/EnergyGrids.h"
#include "arena/Infrastructure.h"
#include "arena/TeamInfrastructureManager.h"
#include "arena/build/Build.h"
#include "core/DirectionTools.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "match/GameMaster.h"
#include "match/Move.h"
#include "match/Player.h"

namespace {

// ShopSquare falls back on these while the base or its shop cannot be found.
constexpr int ShopRowPgen = 6, ShopRowWall = 5, ShopRowZaptor = 4;
constexpr int ShopColumnRight = 15, ShopColumnLeft = 1;
constexpr float TutorialSpeed = 0.2f;
constexpr float SlowestSpeed = 0.01f;  // a pace of 0 would never step
constexpr Coord TutorialSpawn{14, 5};

}  // namespace

AIController::AIController() = default;
AIController::~AIController() = default;

void AIController::Init(Player& playa) {
    _Player = &playa;
    // A personality the player already has is kept; the default only fills a gap.
    if (playa.Pinfo && !playa.Pinfo->_AIPersonality)
        playa.Pinfo->_AIPersonality = AIPersonalities::GetPersonality(AIPersonas::Default);
    _PathFinder = std::make_unique<PathFinder>(*this);
}

void AIController::Start() {
    const int me = PlayerNum();
    if (Refs::Ref)
        for (const auto& [num, player] : Refs::Ref->Players)
            if (num != me) Enemies.emplace_back(static_cast<Player*>(player.get()));
    // In the guided tutorial no root is set, so the player stays passive until a command such as
    // BuyThis or PlayOn gives it one. Without a game master the match counts as a normal one.
    const GameMaster* gm = GameMaster::Current();
    const bool guidedTutorial = gm && gm->_Match && gm->_Match->MatchType == SpecialMatchType::ConTute;
    if (!guidedTutorial) SetRoot(std::make_unique<AITaskPlayGame>(*this, nullptr));
    // Both directions start out as those of a right-side player, so only the left side has to swap
    // them.
    if (Side() == LeftRight::Left) {
        TowardsMe = Direction::Left;
        TowardsThem = Direction::Right;
    }
    started_ = true;
}

void AIController::Update() {
    // Clearing comes before the early return, so dropped tasks are freed even while the player is
    // immobile. The task updates of the previous frame have returned by now.
    retired_.clear();
    const Move* move = GetMove();
    if (!started_ || !_PathFinder || !move || move->Immobile) return;
    // Runs before the tree, so a strategist deciding in this frame works with current idle times.
    IdleZaptors.Update(TeamNum(), engine::Time::time());
    if (CurrentTask) CurrentTask->Update();
}

void AIController::SetRoot(std::unique_ptr<AITask> root) {
    // The old root must move to retired_ first: assigning over it would destroy a task that may be
    // calling this from its own Update.
    Retire(std::move(CurrentTask));
    CurrentTask = std::move(root);
}

void AIController::Retire(std::unique_ptr<AITask> task) {
    if (task) retired_.push_back(std::move(task));
}

Player* AIController::GetPlayer() const { return _Player.get(); }

Move* AIController::GetMove() const {
    const Player* player = _Player.get();
    return player ? player->_Move.get() : nullptr;
}

Build* AIController::GetBuild() const {
    const Player* player = _Player.get();
    return player ? player->_Build.get() : nullptr;
}

Infrastructure* AIController::_PlayerInfra() const {
    const BaseManager* bases = BaseManager::Instance.get();
    return bases ? bases->GetABaseOfThisTeam(TeamNum()) : nullptr;
}

EnergyGrids* AIController::TeamGrids() const {
    const TeamInfrastructureManager* teams = TeamInfrastructureManager::Instance.get();
    return teams ? teams->GetMyEnergyGrid(PlayerNum()) : nullptr;
}

const AIPersonality& AIController::Personality() const {
    static const AIPersonality fallback;
    const Player* player = _Player.get();
    return player && player->Pinfo && player->Pinfo->_AIPersonality ? *player->Pinfo->_AIPersonality : fallback;
}

AIPersonality& AIController::Personality() { return const_cast<AIPersonality&>(std::as_const(*this).Personality()); }

// Seconds per step: speed 1 gives 0.12, the tutorial's 0.2 gives 0.6, and a speed of 0 is raised
// to 0.01 and gives 12. The strategist's time limit grows with this figure.
float AIController::MovementTime() const { return 0.12f / std::max(Personality().Speed, SlowestSpeed); }

int AIController::PlayerNum() const {
    const Player* player = _Player.get();
    return player ? player->GetPlayerNum() : 0;
}

int AIController::TeamNum() const {
    const Player* player = _Player.get();
    return player ? player->PlayerTeamNum() : 0;
}

LeftRight AIController::Side() const {
    const Player* player = _Player.get();
    return player ? player->GetLeftOrRight() : LeftRight::Right;
}

Direction AIController::Outward() const { return DirectionTools::LeftRightToDirection(Side()); }

Coord AIController::Cell() const {
    const Move* move = GetMove();
    return move ? move->Cell() : Coord::Null;
}

int AIController::MoneyInBank() const {
    const Infrastructure* base = _PlayerInfra();
    return base ? base->EnergyReserve : 0;
}

int AIController::NetBankEnergyFlow() const {
    const EnergyGrids* grids = TeamGrids();
    return grids ? grids->GetNetEFlow(true) : 0;
}

int AIController::NetEnergyFlow() const {
    const EnergyGrids* grids = TeamGrids();
    return grids ? grids->GetNetEFlow(false) : 0;
}

Coord AIController::CoordTowardsThem() const { return DirectionTools::DirToCoord(TowardsThem); }
Coord AIController::CoordTowardsMe() const { return DirectionTools::DirToCoord(TowardsMe); }

// The row counts only in the fallback, where a right-side player's Pgen square is (15, 6) and a
// left-side player's is (1, 6).
Coord AIController::ShopSquare(Things ware, int row) const {
    // In front of the team's own shop, wherever the map puts its base; the standard arena's
    // squares before the base is built.
    if (const Infrastructure* base = _PlayerInfra())
        if (const Block* shop = base->getShop(ware))
            return shop->Position + DirectionTools::DirToCoord(base->Data.Face);
    return {Side() == LeftRight::Right ? ShopColumnRight : ShopColumnLeft, row};
}

Coord AIController::ShopPosPgen() const { return ShopSquare(Things::Pgen, ShopRowPgen); }
Coord AIController::ShopPosWall() const { return ShopSquare(Things::Wall, ShopRowWall); }
Coord AIController::ShopPoszaptor() const { return ShopSquare(Things::Zaptor, ShopRowZaptor); }

// Tests each shop square and the square one step from it towards the other side. The shops are
// looked up on each call, so the answer follows the base once it exists.
bool AIController::NeverBuildHere(Coord square) const {
    for (Coord shop : {ShopPosPgen(), ShopPosWall(), ShopPoszaptor()})
        if (square == shop || square == shop + CoordTowardsThem()) return true;
    return false;
}

int AIController::MoneyInBankXSecondsInFuture(int secondsinfuture) const {
    return ForecastReserve(MoneyInBank(), NetBankEnergyFlow(), secondsinfuture);
}

// The halving is a whole-number division done first, so an odd second is lost: reserve 10 and
// income 3 give 16 for 4 seconds and also for 5. A negative income can take the forecast below
// zero.
int AIController::ForecastReserve(int reserve, int income, int secondsinfuture) {
    return reserve + (secondsinfuture / 2) * income;
}

Direction AIController::GetDirectionToHere(Coord dest) const { return DirectionTools::CoordToDir(dest - Cell()); }

// The cost component answers when there is one, otherwise the path finder, so Init must have run.
std::optional<float> AIController::OtherPlayerCost(Coord thissquare) const {
    const OtherPlayerTraversalCostCalc* costs = _OtherPlayerTraversalCostCalc.get();
    return costs ? costs->GetOtherPlayerTraversalCost(thissquare) : _PathFinder->GetOtherPlayerTraversalCost(thissquare);
}

// A square held by an enemy player still counts as free while that player has a traversal cost; an
// idle one has none and is an obstacle like a block. This and the two queries below need a current
// arena.
bool AIController::IsThisSquareFreeOfSolids(Coord thissquare) const {
    const ThingGrid& solids = Refs::Ref->_SolidsGrid;
    if (!solids.IsSomethingHere(thissquare)) return true;
    return solids.IsEnemyPlayerHere(thissquare, PlayerNum()) && OtherPlayerCost(thissquare).has_value();
}

// Tests whether a cost exists, not its size: even a cost of 0 would mean the player is not idle.
bool AIController::IsIdleEnemyPlayerHere(Coord thissquare) const {
    return Refs::Ref->_SolidsGrid.IsEnemyPlayerHere(thissquare, PlayerNum()) && !OtherPlayerCost(thissquare);
}

bool AIController::DoesThisSquareContainEnemyBlockOrIdleEnemy(Coord thissquare) const {
    return Refs::Ref->_SolidsGrid.IsEnemyBlockHere(thissquare, PlayerNum()) || IsIdleEnemyPlayerHere(thissquare);
}

// Only notes the square; the strategist takes the notes off the front, one at a time, when it
// looks to its defence.
void AIController::DefenseBlockSploded(Coord pos) { DbloksplodePoses.push_back(pos); }

// Leaves no root, so the player is passive until SetRoot is called again. A strategist gets here
// when its player is dead or no enemy is left alive, a command when its tasks have run out or one
// has failed.
void AIController::AllTasksDone() {
    engine::Log::Debug("AI !!ALLDONE!!");
    Retire(std::move(CurrentTask));
}

// The move is itself the root and the pace stays as it is, unlike in the commands that go through
// NewCommandRoot.
void AIController::GoHere(Coord here) { SetRoot(std::make_unique<AITaskMove>(*this, nullptr, here, false)); }

// The slow pace is written into the player's personality, so it outlasts the command. The returned
// task is already the root, and children added to it run in the order added.
AITask& AIController::NewCommandRoot() {
    Personality().Speed = TutorialSpeed;
    if (Move* move = GetMove()) move->haventMovedTime = 0;
    SetRoot(std::make_unique<AITask>(*this, nullptr));
    return *CurrentTask;
}

void AIController::BuyThis(Things whattobuy) {
    AITask& root = NewCommandRoot();
    root.Add<AITaskMoveAndBuy>(whattobuy);
    root.Add<AITaskMove>(TutorialSpawn, false);
}

void AIController::PlaceHere(Coord here) {
    AITask& root = NewCommandRoot();
    root.Add<AITaskMoveAndPlace>(here, true);
    root.Add<AITaskMove>(TutorialSpawn, false);
}

// Each ware is placed before the next one is bought. A failed step fails the root, so the steps
// after it are not run.
void AIController::BuildSecondReactor(Coord wallpos, Coord reactpos) {
    AITask& root = NewCommandRoot();
    root.Add<AITaskMoveAndBuy>(Things::Wall);
    root.Add<AITaskMoveAndPlace>(wallpos, true);
    root.Add<AITaskMoveAndBuy>(Things::Pgen);
    root.Add<AITaskMoveAndPlace>(reactpos, true);
}

void AIController::PlayOn() {
    Personality().Speed = TutorialSpeed;
    SetRoot(std::make_unique<AITaskPlayGame>(*this, nullptr));
}

void AIController::Press(Direction dir) const {
    const Player* player = _Player.get();
    if (player && player->_ControlScheme) player->_ControlScheme->AxisOne(dir);
}

void AIController::PressAction() const {
    if (Build* build = GetBuild()) build->Action();
}

std::string AIController::DescribeStrategy() const {
    if (!CurrentTask) return "passive";
    if (const auto* strategist = dynamic_cast<const AITaskPlayGame*>(CurrentTask.get()))
        return strategist->Strategy.empty() ? "deciding" : strategist->Strategy;
    return "command";
}

std::string AIController::DescribeTask() const { return CurrentTask ? CurrentTask->DescribeChain() : "none"; }
