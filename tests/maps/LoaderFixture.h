#pragma once
// An arena scene for the map loader's tests: a world on the fixed clock with the persistent
// registry, the arena's and the maps' templates, the arena managers, a volumes manager and a camera
// framing, and a current match made of (player number, team, spawn cell) seats.

#include <gtest/gtest.h>

#include <vector>

#include "arena/ArenaTemplates.h"
#include "arena/BaseManager.h"
#include "arena/Block.h"
#include "arena/ExclusionZonesManager.h"
#include "arena/TeamInfrastructureManager.h"
#include "core/PersistentObject.h"
#include "core/References.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Templates.h"
#include "engine/World.h"
#include "maps/CameraFraming.h"
#include "maps/MapLoader.h"
#include "maps/MapTemplates.h"
#include "maps/VolumesManager.h"
#include "support/TemplateOverride.h"

namespace maptest {

inline const SpecialMatchType Online = static_cast<SpecialMatchType>(0);
inline const SpecialMatchType Practice = static_cast<SpecialMatchType>(1);
inline const SpecialMatchType Local = static_cast<SpecialMatchType>(3);
inline const SpecialMatchType GuidedTutorial = static_cast<SpecialMatchType>(5);

struct Seat {
    int player;
    int team;
    Coord spawn;
};

class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() {
        PersistentTemplate::ClearParts();
        ArenaTemplates::Register();
        MapTemplates::Register();
        engine::SceneManager::Register("MapLoaderArena", [] {
            engine::CreateGameObject("spawner")->AddComponent<PERSISTANTSpawner>();
            engine::GameObject* managers = engine::CreateGameObject("managers");
            managers->AddComponent<TeamInfrastructureManager>();
            managers->AddComponent<BaseManager>();
            managers->AddComponent<ExclusionZonesManager>();
            managers->AddComponent<VolumesManager>();
            managers->AddComponent<CameraFraming>();
        });
        world.LoadSceneNow("MapLoaderArena");
    }
    ~LoaderTest() override { MapLoader::CurrentMatchSpawnCells = nullptr; }

    // The match's players: team members with energy networks, and spawn cells mirrored with the map.
    void SeatPlayers(const std::vector<Seat>& seats) {
        struct Record {
            int PlayerNum, TeamNum;
        };
        std::vector<Record> records;
        for (const Seat& seat : seats) records.push_back({seat.player, seat.team});
        TeamInfrastructureManager::Instance->AddTeamMembers(records);
        MapLoader::CurrentMatchSpawnCells = [seats](bool mirror) {
            std::vector<Coord> cells;
            for (const Seat& seat : seats) cells.push_back(seat.spawn.GetMirrorX(8, mirror));
            return cells;
        };
    }

    template <class T>
    std::size_t Count() const {
        return engine::FindObjectsOfType<T>(true).size();
    }
    std::vector<Block*> BlocksOfKind(Things kind) const {
        std::vector<Block*> found;
        for (Block* block : engine::FindObjectsOfType<Block>(true)) {
            if (block->WhatAmI == kind && !block->Infra) found.push_back(block);
        }
        return found;
    }
    const std::vector<engine::Handle<Block>>& PrePlaced() const {
        return TeamInfrastructureManager::Instance->PrePlacedBlocks;
    }

    TemplateOverride testPalettes{"Colours", [](engine::GameObject&) {}};
    engine::LogCapture log;
    engine::World world;
};

}  // namespace maptest
