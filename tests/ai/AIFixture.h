#pragma once
// A match for the computer-opponent tests: the match tests' game with the real input manager (so
// computer players get their control schemes) and the opponents' service, on the built-in arena.

#include <gtest/gtest.h>

#include "ai/AIController.h"
#include "ai/AIService.h"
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
    void Begin(std::initializer_list<std::pair<int, AIPersonas>> computers, DefaultMapType map = DefaultMapType::Arena) {
        gm().StartLocalMatch(map, 1);
        for (const auto& [seat, persona] : computers) {
            PlayerInfo& record = *match().Players.at(static_cast<std::size_t>(seat - 1));
            record.AI = true;
            record.AddAIPersonality(persona);
        }
        PlayArena();
        PlayPastCountIn();
    }

    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    AIController& Bot(int num) { return *dynamic_cast<AIController*>(P(num)._AIController.get()); }
    Coord CellOf(int num) { return P(num)._Block->Position; }
    Infrastructure& BaseOf(int team) { return *BaseManager::Instance->Bases.at(team - 1); }
    Block* BlockAt(Coord cell) { return Refs::Ref->_SolidsGrid.GetThingHere(cell); }

    // Plays until the round is over or the seconds have passed on the arena's clock.
    void PlayUntilRoundOverOr(float seconds) {
        const float end = engine::Time::timeSinceLevelLoad() + seconds;
        while (!match().CurrentRound.RoundOver && engine::Time::timeSinceLevelLoad() < end) world.RunFrame();
    }
};

}  // namespace aitest
