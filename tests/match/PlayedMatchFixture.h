#pragma once
// A local two-player match played from its count-in through the players' own controls, as a
// control scheme would drive them: steps, turns and the action button, frame by frame on the
// fixed clock.

#include <gtest/gtest.h>

#include <initializer_list>

#include "MatchFixture.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/Infrastructure.h"
#include "arena/build/Build.h"
#include "arena/zaptor/Zaptor.h"
#include "core/DirectionTools.h"
#include "match/Move.h"
#include "match/Player.h"

namespace matchtest {

class PlayedMatchTest : public MatchTest {
protected:
    // Loads the map and plays until the count-in has released the players.
    void Begin(DefaultMapType map) {
        gm().StartLocalMatch(map, 1);
        PlayArena();
        PlayPastCountIn();
    }

    Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }
    Coord CellOf(int num) { return P(num)._Block->Position; }
    Infrastructure& BaseOf(int team) { return *BaseManager::Instance->Bases.at(team - 1); }
    Block* BlockAt(Coord cell) { return Refs::Ref->_SolidsGrid.GetThingHere(cell); }
    Zaptor* TurretAt(Coord cell) {
        Block* block = BlockAt(cell);
        return block ? dynamic_cast<Zaptor*>(block->Energon.get()) : nullptr;
    }

    // Steps once per direction, each step to its end; every step must succeed.
    void Walk(int num, std::initializer_list<Direction> steps) {
        for (Direction dir : steps) {
            const Coord to = CellOf(num) + DirectionTools::DirToCoord(dir);
            P(num)._Move->LocalMove(dir);
            ASSERT_EQ(CellOf(num), to) << "player " << num << " could not step to " << to.ToString();
            Settle(num);
        }
    }
    void Face(int num, Direction dir) {
        P(num)._Move->LocalTurn(dir);
        Settle(num);
    }
    // The action button, then a frame.
    void Act(int num) {
        P(num)._Build->Action();
        RunFrames(1);
    }
    // Until the step's slide or the turn's pause is over.
    void Settle(int num) {
        for (int i = 0; i < 60 && P(num)._Move->Moving; ++i) RunFrames(1);
    }
};

}  // namespace matchtest
