#pragma once
// A computer player. It plays through the same two entry points a person uses: the direction input
// of the player's control scheme (turn, or step when already facing that way) and the build
// cursor's action button. Every frame it advances its task tree, whose root is normally the
// strategist; it never changes the arena directly.
//
// Its fixed squares (the three shop squares) are those of the built-in two-base arena, mirrored
// about column 8 for a left-side player. On other maps those squares may be unusable; the tasks
// then fail and the strategist decides again, so it plays what it can.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/IdleZaptorWatch.h"
#include "ai/SetAsidePlans.h"
#include "core/Coord.h"
#include "core/Direction.h"
#include "core/Things.h"
#include "core/services/AIPersonalities.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class AITask;
class Build;
class EnergyGrids;
class Infrastructure;
class Move;
class OtherPlayerTraversalCostCalc;
class PathFinder;
class Player;

class AIController : public engine::Component {
public:
    engine::Handle<Player> _Player;
    std::vector<engine::Handle<Player>> Enemies;
    engine::Handle<OtherPlayerTraversalCostCalc> _OtherPlayerTraversalCostCalc;
    std::unique_ptr<PathFinder> _PathFinder;
    // Root of the task tree; null while the computer player is passive.
    std::unique_ptr<AITask> CurrentTask;
    // Squares of destroyed defence blocks waiting to be rebuilt, oldest first.
    std::vector<Coord> DbloksplodePoses;
    Direction TowardsMe = Direction::Right;
    Direction TowardsThem = Direction::Left;
    // Plans that failed lately, which the strategist leaves out for a while.
    SetAsidePlans FailedPlans;
    // The team's turrets that fire at nothing, watched every frame.
    IdleZaptorWatch IdleZaptors;

    AIController();
    ~AIController() override;

    void Init(Player& playa);

    // The player and its arena facts; null or 0 while they are missing.
    Player* GetPlayer() const;
    Move* GetMove() const;
    Build* GetBuild() const;
    Infrastructure* _PlayerInfra() const;
    EnergyGrids* TeamGrids() const;
    const AIPersonality& Personality() const;
    AIPersonality& Personality();
    float MovementTime() const;
    int PlayerNum() const;
    int TeamNum() const;
    LeftRight Side() const;
    // The player's own edge, where its shops stand.
    Direction Outward() const;
    Coord Cell() const;
    int MoneyInBank() const;
    // Income: the net production of the team's grids that reach a bank.
    int NetBankEnergyFlow() const;
    int NetEnergyFlow() const;
    Coord CoordTowardsThem() const;
    Coord CoordTowardsMe() const;
    Coord ShopPosPgen() const;
    Coord ShopPosWall() const;
    Coord ShopPoszaptor() const;
    // The shop squares and the squares in front of them: a block there would keep the player from
    // ever buying again, so nothing is ever built there but a defence wall.
    bool NeverBuildHere(Coord square) const;

    // Reserve + (seconds / 2) x income, in whole numbers.
    int MoneyInBankXSecondsInFuture(int secondsinfuture) const;
    static int ForecastReserve(int reserve, int income, int secondsinfuture);
    Direction GetDirectionToHere(Coord dest) const;
    bool IsThisSquareFreeOfSolids(Coord thissquare) const;
    bool IsIdleEnemyPlayerHere(Coord thissquare) const;
    bool DoesThisSquareContainEnemyBlockOrIdleEnemy(Coord thissquare) const;
    // Traversal cost of another player standing on the square: 1 without one, none when it is idle.
    std::optional<float> OtherPlayerCost(Coord thissquare) const;

    void DefenseBlockSploded(Coord pos);
    void AllTasksDone();
    void GoHere(Coord here);
    // The guided tutorial's commands.
    void BuyThis(Things whattobuy);
    void PlaceHere(Coord here);
    void BuildSecondReactor(Coord wallpos, Coord reactpos);
    void PlayOn();

    // Acting, as a person would: the direction input and the action button.
    void Press(Direction dir) const;
    void PressAction() const;

    // Replaces the root (a task may replace the root it runs under: the old one is kept alive
    // until the frame's update has returned).
    void SetRoot(std::unique_ptr<AITask> root);
    // Keeps a dropped task alive until the next frame (it may be running now).
    void Retire(std::unique_ptr<AITask> task);
    // The root's plan for the report: the strategy chosen and the task running now.
    std::string DescribeStrategy() const;
    std::string DescribeTask() const;

protected:
    void Start() override;
    void Update() override;

private:
    // Drops the current root and starts the tutorial pace for a new command.
    AITask& NewCommandRoot();
    Coord ShopSquare(Things ware, int row) const;

    bool started_ = false;
    std::vector<std::unique_ptr<AITask>> retired_;
};
