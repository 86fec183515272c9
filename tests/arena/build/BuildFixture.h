#pragma once
// An arena for the build cursor: the default playable area (x 1 to 15, y 0 to 10), players with a
// body block and a cursor, and a match that keeps the cursor's records.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "arena/ArenaFixture.h"
#include "arena/Shop.h"
#include "arena/build/Build.h"
#include "arena/build/EnergySlot.h"
#include "maps/VolumesManager.h"

namespace buildtest {

using namespace arenatest;

// A player that remembers what its cursor asked of it.
class Builder : public FakePlayer {
public:
    engine::Handle<Block> body;
    engine::Handle<Build> cursor;
    bool computer = false, rotating = false, carrying = false;
    std::vector<PlayerSound> sounds;

    bool IsComputer() const override { return computer; }
    Block* GetBody() const override { return body.get(); }
    void PlaySound(PlayerSound sound) override { sounds.push_back(sound); }
    bool IsRotating() const override { return rotating; }
    void SetRotating(bool on) override { rotating = on; }
    void ShowCarrying(bool holding) override { carrying = holding; }

    Build& Cursor() { return *cursor; }
    Block* Held() { return cursor->inHand.get(); }
    PlayerSound LastSound() const { return sounds.empty() ? PlayerSound::Buy : sounds.back(); }
    // Turns toward dir on its own cell.
    void Face(Direction dir) { cursor->PositionBuildZone(body->Position, dir); }
    // Steps to the cell (off the grid and back on), facing dir.
    void StandAt(Coord cell, Direction dir) {
        Refs::Ref->_SolidsGrid.MoveFromHereToThere(body->Position, cell, *body);
        body->Position = cell;
        transform().SetPosition(cell.ToVec3(0));
        Face(dir);
    }
};

struct BuyRecord {
    int player;
    Things ting;
    Coord shop;
    friend bool operator==(const BuyRecord&, const BuyRecord&) = default;
};
struct PlaceRecord {
    int player;
    Things ting;
    Coord pos;
    Direction facing;
    float hp;
    friend bool operator==(const PlaceRecord&, const PlaceRecord&) = default;
};

class BuildMatch : public FakeMatch {
public:
    bool soundsOff = false;
    std::vector<BuyRecord> buys;
    std::vector<PlaceRecord> places, pickups;
    std::vector<std::pair<int, Coord>> sells;

    bool PlaybackSoundsOff() const override { return soundsOff; }
    void RecordBuy(int playernum, Things ting, Coord shoppos) override {
        buys.push_back({playernum, ting, shoppos});
    }
    void RecordSell(int playernum, Coord shoppos) override { sells.emplace_back(playernum, shoppos); }
    void RecordPlace(int playernum, Things ting, Coord pos, Direction facing, float hp) override {
        places.push_back({playernum, ting, pos, facing, hp});
    }
    void RecordPickup(int playernum, Things ting, Coord pos, float health) override {
        pickups.push_back({playernum, ting, pos, Direction::Up, health});
    }
};

class BuildOnline : public FakeOnline {
public:
    std::vector<UniqueBlockID> dupeChecks;
    void DestroyDupesOnGrid(const UniqueBlockID& id) override { dupeChecks.push_back(id); }
};

class BuildTest : public ArenaTest {
protected:
    BuildTest() {
        engine::Templates::Register("TestBuilder", [](engine::GameObject& root) {
            auto* body = root.AddComponent<Block>();
            body->WhatAmI = Things::Player;
            body->SpawnArtOnAwake = false;
            auto* player = root.AddComponent<Builder>();
            player->body = body;
            body->_Player = player;
        });
        build = InstallFake<ArenaMatchServices, BuildMatch>();
        match = build;
        peers = InstallFake<OnlineServices, BuildOnline>();
        online = peers;
        volumes = world.CreateGameObject("volumes")->AddComponent<VolumesManager>();
        volumes->AddVolume(CoordRect({1, 0}, {15, 11}));
    }

    // A player of the team on its body's cell, with its cursor bound to it.
    Builder& MakeBuilder(int num, int team, Coord cell, LeftRight side = LeftRight::Left) {
        Builder* player = engine::Instantiate<Builder>("TestBuilder", cell.ToVec3(0), engine::Vector3{});
        player->num = num;
        player->team = team;
        player->side = side;
        player->looks.Colour = team - 1;
        refs().Players.insert_or_assign(num, engine::Handle<PlayerBase>(player));
        tinfra().AddTeamMember(num, team);
        teams().TeamMemberAdded(*player);
        player->body->PlayerNum = num;
        player->body->TeamNum = team;
        player->body->Init();
        player->cursor = engine::Instantiate<Build>("Cursor");
        player->cursor->Initialise(*player);
        return *player;
    }

    // Team 1's base on the left edge: shops selling Pgen, Wall and Zaptor at (0, 6), (0, 5), (0, 4).
    Infrastructure& LeftBase(int energy = 15) { return ReadyBase(1, 0, {0, 5}, Direction::Right, energy); }
    // Team 2's base on the right edge, the same shops at x 16.
    Infrastructure& RightBase(int energy = 15) { return ReadyBase(2, 1, {16, 5}, Direction::Left, energy); }

    Infrastructure& ReadyBase(int team, int id, Coord wall, Direction face, int energy) {
        teams().AddNeutralTeams();
        Infrastructure& base = MakeBase(team, id, wall, face, energy);
        bases().IntialiseAllBases();
        return base;
    }

    // Player 1 of team 1 at (1, 6), facing the base's reactor shop, with the left base.
    Builder& AtReactorShop(int energy = 15) {
        Builder& player = MakeBuilder(1, 1, {1, 6});
        base = &LeftBase(energy);
        player.Face(Direction::Left);
        return player;
    }

    template <class M>
    std::vector<M> Sent() const {
        std::vector<M> found;
        for (const MatchMessage& message : online->sent)
            if (const M* m = std::get_if<M>(&message)) found.push_back(*m);
        return found;
    }

    ThingGrid& solids() { return refs()._SolidsGrid; }

    BuildMatch* build = nullptr;
    BuildOnline* peers = nullptr;
    VolumesManager* volumes = nullptr;
    Infrastructure* base = nullptr;
};

}  // namespace buildtest
