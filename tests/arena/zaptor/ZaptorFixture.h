#pragma once
// An arena for the turret tests: the default playable area (x 1 to 15, y 0 to 10) and the turret
// line grid on top of the arena fixture, a match stand-in that also records turret starts and
// stops and can end the round, and helpers that place turrets and characters the way the build
// cursor and spawning do.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "../ArenaFixture.h"
#include "arena/receptacles/Receptacles.h"
#include "arena/zaptor/Zaptor.h"
#include "arena/zaptor/ZaptorCombiner.h"
#include "arena/zaptor/ZaptorGrid.h"
#include "maps/VolumesManager.h"

namespace zaptortest {

using arenatest::FakePlayer;

class TurretMatch : public arenatest::FakeMatch {
public:
    bool roundOver = false;
    std::vector<std::pair<int, Coord>> onRecords, offRecords;

    bool RoundOver() const override { return roundOver; }
    void RecordZaptorOn(int playernum, Coord pos) override { onRecords.emplace_back(playernum, pos); }
    void RecordZaptorOff(int playernum, Coord pos) override { offRecords.emplace_back(playernum, pos); }
};

class ZaptorTest : public arenatest::ArenaTest {
protected:
    ZaptorTest() {
        match = turretMatch = InstallFake<ArenaMatchServices, TurretMatch>();
        engine::GameObject* managers = world.CreateGameObject("turret managers");
        managers->AddComponent<VolumesManager>()->AddVolume(CoordRect({1, 0}, {15, 11}));
        lines = managers->AddComponent<ZaptorGrid>();
        lines->Init();
    }

    // A turret block bought and placed by that owner, facing dir, in its team's energy network.
    Block& PlaceTurret(Coord cell, int team, int owner, Direction dir) {
        tinfra().CreateEnergyGridAndTeamForBaseOrBlocks(team);
        Block* block = engine::Instantiate<Block>("Zaptor", cell.ToVec3(0), engine::Vector3{});
        block->TeamNum = team;
        block->PlayerNum = owner;
        block->SetFacing(dir);
        block->Init();
        return *block;
    }
    Block& PlaceWall(Coord cell, int team, int owner, DamageType armour = DamageType::OneNormal) {
        Block* wall = engine::Instantiate<Block>("Wall", cell.ToVec3(0), engine::Vector3{});
        wall->TeamNum = team;
        wall->PlayerNum = owner;
        wall->HPType = armour;
        wall->Init();
        return *wall;
    }
    // A character's body block standing on the cell.
    Block& PlaceBody(Coord cell, int team, int owner) {
        Block& body = *world.CreateGameObject("body")->AddComponent<Block>();
        body.transform().SetPosition(cell.ToVec3(0));
        body.WhatAmI = Things::Player;
        body.TeamNum = team;
        body.PlayerNum = owner;
        body.Init();
        return body;
    }

    static Zaptor& Turret(Block& block) { return *dynamic_cast<Zaptor*>(block.Energon.get()); }
    // The holes of the turret's charge display; none without one.
    static int ChargeHoles(const Zaptor& z) {
        const Receptacles* display = z._Receptacles.get();
        return display ? display->HolesInUse() : 0;
    }
    // A full charge arrives: a local owner's turret fires.
    static void Charge(Block& block) {
        Zaptor& z = Turret(block);
        for (int i = 0; i < Zaptor::ZaptorEngyUsageDetermine(z._DamageType); ++i) z.BallArrived();
    }
    // Picked up by the build cursor, and placed back where it was.
    static void PickUp(Block& block) { block.SetEnabled(false); }
    static void PlaceBack(Block& block) {
        block.SetEnabled(true);
        block.Init();
    }

    // The turrets whose beams pass the cell, in walk order.
    std::vector<Zaptor*> BeamsAt(Coord cell) const {
        std::vector<Zaptor*> turrets;
        if (const BeamCells::Turrets* here = lines->GetBeamsHere(cell))
            for (const auto& z : *here) turrets.push_back(z.get());
        return turrets;
    }
    // Seconds of the fixed clock.
    void RunSeconds(float seconds) { RunFrames(int(seconds * 60 + 0.5f)); }

    template <class Message>
    int Sent() const {
        int n = 0;
        for (const MatchMessage& m : online->sent) n += std::holds_alternative<Message>(m);
        return n;
    }

    TurretMatch* turretMatch = nullptr;
    ZaptorGrid* lines = nullptr;
};

}  // namespace zaptortest
