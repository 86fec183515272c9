#pragma once
// A match for the computer-opponent tests: the match tests' game with the real input manager (so
// computer players get their control schemes) and the opponents' service, on the built-in arena.

#include <gtest/gtest.h>

#include <optional>

#include "ai/AIController.h"
#include "ai/AIService.h"
#include "ai/AITask.h"
#include "core/Prefabs.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/Infrastructure.h"
#include "arena/build/Build.h"
#include "engine/Time.h"
#include "input/InputManagerService.h"
#include "match/Move.h"
#include "match/Player.h"
#include "match/MatchFixture.h"

namespace aitest {

class AITest : public matchtest::MatchTest {
protected:
    AITest() {
        InputManagerService::Install();
        AIService::Install();
    }
    ~AITest() override { Service<AIServices>::Uninstall(); }

    // A local match on the map with the given seats (1 or 2) played by computers, past its count-in.
    // passive: the computer players are stopped before they could act, so that a test can hand them
    // tasks.
    void Begin(std::initializer_list<std::pair<int, AIPersonas>> computers, bool passive = false,
               DefaultMapType map = DefaultMapType::Arena) {
        gm().StartLocalMatch(map, 1);
        for (const auto& [seat, persona] : computers) {
            PlayerInfo& record = *match().Players.at(static_cast<std::size_t>(seat - 1));
            record.AI = true;
            record.AddAIPersonality(persona);
        }
        PlayArena();
        if (passive)
            for (const auto& [seat, persona] : computers) Passive(seat);
        PlayPastCountIn();
    }

    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    AIController& Bot(int num) { return *dynamic_cast<AIController*>(P(num)._AIController.get()); }
    Coord CellOf(int num) { return P(num)._Block->Position; }
    Infrastructure& BaseOf(int team) { return *BaseManager::Instance->Bases.at(team - 1); }
    Block* BlockAt(Coord cell) { return Refs::Ref->_SolidsGrid.GetThingHere(cell); }

    // Steps the player that many times in that direction, each step to its end.
    void Walk(int num, Direction dir, int steps) {
        for (int i = 0; i < steps; ++i) {
            P(num)._Move->LocalMove(dir);
            for (int f = 0; f < 60 && P(num)._Move->Moving; ++f) world.RunFrame();
        }
    }

    // The computer player stops doing anything, so that a test can hand it tasks.
    void Passive(int num) { Bot(num).SetRoot(nullptr); }

    // A block of that player's, made from its kind's template, facing away from the player's side.
    Block& Put(Things kind, Coord cell, int owner) {
        const Prefabs names;
        const std::string& name = kind == Things::Pgen ? names.Pgen : kind == Things::Zaptor ? names.Zaptor : names.Wall;
        Block* block = engine::Instantiate<Block>(name, cell.ToVec3(0), engine::Vector3{});
        block->PlayerNum = owner;
        block->TeamNum = owner;
        block->SetFacing(owner == 1 ? Direction::Right : Direction::Left);
        block->Init();
        return *block;
    }

    // A root that remembers how its one child ended.
    class Probe : public AITask {
    public:
        Probe(AIController& controller, std::optional<bool>& result) : AITask(controller, nullptr), result_(result) {}
        void ChildDone(bool succeeded) override {
            if (!result_) result_ = succeeded;
            AITask::ChildDone(succeeded);
        }

    private:
        std::optional<bool>& result_;
    };

    // Gives the computer player the task and plays until it reports (or the seconds pass).
    template <class T, class... Args>
    std::optional<bool> RunTask(int num, float seconds, Args&&... args) {
        std::optional<bool> result;
        auto probe = std::make_unique<Probe>(Bot(num), result);
        probe->template Add<T>(std::forward<Args>(args)...);
        Bot(num).SetRoot(std::move(probe));
        const float end = engine::Time::timeSinceLevelLoad() + seconds;
        while (!result && engine::Time::timeSinceLevelLoad() < end) world.RunFrame();
        return result;
    }

    // Plays until the round is over or the seconds have passed on the arena's clock.
    void PlayUntilRoundOverOr(float seconds) {
        const float end = engine::Time::timeSinceLevelLoad() + seconds;
        while (!match().CurrentRound.RoundOver && engine::Time::timeSinceLevelLoad() < end) world.RunFrame();
    }
};

}  // namespace aitest
