#include "AIFixture.h"
#include "ai/AITaskConnect.h"
#include "ai/AITaskPlayGame.h"
#include "ai/AITasksComposite.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorGrid.h"

namespace aitest {
namespace {

class StrategistTest : public AITest {
protected:
    // A strategist of the computer player on the right, deciding in the arena as the test left it.
    AITaskPlayGame& Decide(AIPersonas persona) {
        Begin({{2, persona}}, true);
        return Fresh();
    }
    AITaskPlayGame& Fresh() {
        auto strategist = std::make_unique<AITaskPlayGame>(Bot(2), nullptr);
        AITaskPlayGame& made = *strategist;
        Bot(2).SetRoot(std::move(strategist));
        return made;
    }
    Zaptor& TurretRole(Block& block) { return *dynamic_cast<Zaptor*>(block.Energon.get()); }
};

TEST_F(StrategistTest, WithLittleIncomeEconomyComesFirstAndBuildsTheBestReactorSite) {
    AITaskPlayGame& strategist = Decide(AIPersonas::Default);
    BaseOf(2).EnergyReserve = 30;  // the attack gate is open, yet income 0 < 2 tries economy first
    strategist.DecideOnStrategy();
    EXPECT_EQ(strategist.Strategy, "BuildAndConnectNewPgen");
    ASSERT_TRUE(strategist.CurrentTask);
    EXPECT_EQ(strategist.CurrentTask->Describe(), "BuildAndConnectPgen(13 8)");
}

TEST_F(StrategistTest, TheGatesOpenStrictlyAboveTheForecastThresholds) {
    AITaskPlayGame& strategist = Decide(AIPersonas::Default);  // normal 1 / 6, super 3 / 18
    ASSERT_EQ(Bot(2).NetBankEnergyFlow(), 0);
    const std::pair<int, std::pair<bool, bool>> cases[] = {{6, {false, false}}, {7, {true, false}},
                                                           {18, {true, false}}, {19, {true, true}}};
    for (const auto& [reserve, gates] : cases) {
        BaseOf(2).EnergyReserve = reserve;
        EXPECT_EQ(strategist.NormalGate(), gates.first) << reserve;
        EXPECT_EQ(strategist.SuperGate(), gates.second) << reserve;
    }
}

TEST_F(StrategistTest, WithIncomeAttackComesFirst) {
    Begin({{2, AIPersonas::CheezMaster}}, true);
    BaseOf(2).EnergyReserve = 15;
    ASSERT_EQ(RunTask<AITaskBuildAndConnectPgen>(2, 60, Coord{13, 2}), true);
    ASSERT_EQ(RunTask<AITaskBuildAndConnectPgen>(2, 60, Coord{13, 8}), true);
    ASSERT_GE(Bot(2).NetBankEnergyFlow(), 2);
    AITaskPlayGame& strategist = Fresh();
    strategist.DecideOnStrategy();
    EXPECT_EQ(strategist.Strategy, "Cheez");
    EXPECT_EQ(strategist.CurrentTask->Describe(), "Build(Pgen at 6 5)");
}

// No own block stands near a lane to attack, so no turret site either: economy it is.
TEST_F(StrategistTest, ACheeseBotWithoutAFreeSiteFallsThroughTheTurretsToEconomy) {
    Begin({{2, AIPersonas::CheezMaster}}, true);
    for (Coord site : {Coord{6, 5}, Coord{8, 5}, Coord{10, 5}, Coord{6, 2}, Coord{6, 8}, Coord{8, 2}, Coord{8, 8}})
        Put(Things::Wall, site, 1000);
    BaseOf(2).EnergyReserve = 30;
    AITaskPlayGame& strategist = Fresh();
    EXPECT_FALSE(strategist.Cheez());
    strategist.DecideOnStrategy();
    EXPECT_EQ(strategist.Strategy, "BuildAndConnectNewPgen");
}

TEST_F(StrategistTest, ADuelistConnectsItsUnconnectedDuellingTurretBeforeLengtheningIt) {
    Begin({{2, AIPersonas::Dueler}}, true);
    Block& turret = Put(Things::Zaptor, {10, 3}, 2);
    TurretRole(turret).ShootingOtherActivezaptor = true;
    BaseOf(2).EnergyReserve = 30;
    AITaskPlayGame& strategist = Fresh();
    ASSERT_TRUE(strategist.WinDuel());
    ASSERT_TRUE(strategist.CurrentTask);
    EXPECT_EQ(strategist.CurrentTask->Describe(), "Connect(10 3)");
    ASSERT_EQ(strategist.SequenceOfTasks.size(), 1u);
    EXPECT_EQ(strategist.SequenceOfTasks[0]->Describe(), "Build(Zaptor at 9 3)");
}

class DefenceTest : public StrategistTest {
protected:
    // An enemy turret in row 5 whose beam reaches the shop square in front of the right base.
    void BeamOnTheBase(AIPersonas persona) {
        Begin({{2, persona}}, true);
        enemy = &Put(Things::Zaptor, {5, 5}, 1);
        Aim();
    }
    // Every change of the grid walks the beams again, so the made-up beam is laid again after one.
    void Aim() { ZaptorGrid::Instance->AddBeamToGrid({15, 5}, TurretRole(*enemy)); }
    Block* enemy = nullptr;
    // A strategist in the middle of a plan, asked to defend.
    AITaskPlayGame& Planning() {
        AITaskPlayGame& strategist = Fresh();
        strategist.Add<AITaskIdle>();
        strategist.Defend();
        return strategist;
    }
    std::vector<std::string> Plan(const AITask& task) {
        std::vector<std::string> plan;
        if (task.CurrentTask) plan.push_back(task.CurrentTask->Describe());
        for (const auto& queued : task.SequenceOfTasks) plan.push_back(queued->Describe());
        return plan;
    }
};

TEST_F(DefenceTest, AnAttackedBaseGetsAWallOneColumnInFront) {
    BeamOnTheBase(AIPersonas::Default);
    AITaskPlayGame& strategist = Planning();
    EXPECT_EQ(Plan(strategist), std::vector<std::string>{"Build(Wall at 14 5)"});
    EXPECT_TRUE(strategist.CurrentTask->InDefense);
}

TEST_F(DefenceTest, ADefenderAddsASecondWallQueuedOnceAndFlagsBoth) {
    BeamOnTheBase(AIPersonas::Defender);
    Walk(2, Direction::Up, 2);  // off the first wall's square
    Aim();
    AITaskPlayGame& strategist = Planning();
    EXPECT_EQ(Plan(strategist), (std::vector<std::string>{"Build(Wall at 14 5, defence)", "Build(Wall at 13 5, defence)"}));
    // The first square taken, the second free: asked again on later frames, it is not queued again.
    Put(Things::Wall, {14, 5}, 2);
    Aim();
    AITaskPlayGame& later = Planning();
    for (int frame = 0; frame < 3; ++frame) later.Defend();
    EXPECT_EQ(Plan(later), (std::vector<std::string>{"Idle", "Build(Wall at 13 5, defence)"}));
}

TEST_F(DefenceTest, NoDefenceWithoutReserveOrIncome) {
    BeamOnTheBase(AIPersonas::Defender);
    BaseOf(2).EnergyReserve = 0;
    EXPECT_EQ(Plan(Planning()), std::vector<std::string>{"Idle"});
}

TEST_F(DefenceTest, ALostDefenceBlockIsRebuiltFirst) {
    Begin({{2, AIPersonas::Normal}}, true);
    Bot(2).DefenseBlockSploded({12, 7});
    EXPECT_EQ(Plan(Planning()), std::vector<std::string>{"Build(Wall at 12 7, defence)"});
    EXPECT_TRUE(Bot(2).DbloksplodePoses.empty());
}

TEST_F(StrategistTest, ItStopsForTheRoundWhenItsCharacterDies) {
    Begin({{2, AIPersonas::Normal}});
    P(2).Died();
    RunFrames(2);
    EXPECT_TRUE(AI().IsPassive(2));
    EXPECT_TRUE(log.Contains("AI !!ALLDONE!!"));
}

TEST_F(StrategistTest, ItStopsWhenEveryEnemyIsDead) {
    Begin({{2, AIPersonas::Normal}});
    P(1).Died();
    RunFrames(2);
    EXPECT_TRUE(AI().IsPassive(2));
}

TEST_F(StrategistTest, APlanThatNeverEndsIsAbandonedAtItsLimit) {
    AITaskPlayGame& strategist = Decide(AIPersonas::Vedeviz);
    ASSERT_FLOAT_EQ(strategist.PlanTimeLimit(), AITaskPlayGame::MinPlanSeconds);
    strategist.activated = true;  // it has decided, on a task that never reports
    strategist.Add<AITask>();
    RunFrames(FramesFor(AITaskPlayGame::MinPlanSeconds - 1));
    EXPECT_EQ(Bot(2).CurrentTask.get(), &strategist);
    RunFrames(FramesFor(2));
    EXPECT_NE(Bot(2).CurrentTask.get(), &strategist);
    EXPECT_FALSE(AI().IsPassive(2));
}

}  // namespace
}  // namespace aitest
