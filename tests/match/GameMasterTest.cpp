/*
 * Starts matches through the game master's entry points and checks the match each one sets up: its
 * kind, flags, players and map. Most tests read the match right after the start, and those that
 * need the built arena then call PlayArena to load and run it. The rest cover the delay after a
 * round, the change of map between rounds and the key that rebuilds the arena on a generated map.
 */
#include <gtest/gtest.h>

#include <functional>

#include "MatchFixture.h"
#include "arena/Block.h"
#include "engine/Input.h"
#include "match/OldMatch.h"
#include "match/TestPCG.h"
#include "match/PlayerInfoFromNET.h"

namespace matchtest {
namespace {

using GameMasterTest = MatchTest;

// Search and hosting differ only in the waiting-room flag. An AI second player does not imply
// VSAI: the plain tutorial has the one without the other, and the tutorial bot has both although
// its type is ConTute.
TEST_F(GameMasterTest, EveryEntrySetsTheKindAndFlagsOfItsMatch) {
    struct Case {
        const char* entry;
        std::function<void(GameMaster&)> start;
        SpecialMatchType type;
        bool vsai, tweak, waiting;
        bool secondAI, secondDummy, secondRemote;
    };
    const Case cases[] = {
        {"local", [](GameMaster& g) { g.StartLocalMatch(DefaultMapType::ArenaDiagonal, 1); },
         SpecialMatchType::Local, false, false, false, false, false, false},
        {"against a bot", [](GameMaster& g) { g.StartAIMatch(AIPersonas::Dueler); }, SpecialMatchType::Online,
         true, false, false, true, false, false},
        {"search", [](GameMaster& g) { g.StartSearch(); }, SpecialMatchType::Practice, false, false, false, false,
         true, true},
        {"hosting", [](GameMaster& g) { g.HostingGameGotoPractice(); }, SpecialMatchType::Practice, false, false,
         true, false, true, true},
        {"tutorial", [](GameMaster& g) { g.StartTutorial(); }, SpecialMatchType::Tutorial, false, false, false,
         true, false, false},
        {"guided tutorial", [](GameMaster& g) { g.StartConTute(); }, SpecialMatchType::ConTute, false, false,
         false, false, false, false},
        {"tutorial bot", [](GameMaster& g) { g.StartSPTute(); }, SpecialMatchType::ConTute, true, false, false,
         true, false, false},
        {"controls tweak", [](GameMaster& g) { g.StartControlsTweak(); }, SpecialMatchType::Local, false, true,
         false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        c.start(gm());
        // Fetched after the entry has run, so that it refers to the match just started and not to
        // the one from the previous case.
        const OldMatch& m = match();
        EXPECT_EQ(m.MatchType, c.type);
        EXPECT_EQ(m.VSAI, c.vsai);
        EXPECT_EQ(m.ControlsTweak, c.tweak);
        EXPECT_EQ(m.IaminWaitingRoom, c.waiting);
        EXPECT_FALSE(m.CustomMatch);
        // Stops the test here if a player is missing, because the checks below index the second
        // one.
        ASSERT_EQ(m.Players.size(), 2u);
        EXPECT_EQ(m.Players[1]->AI, c.secondAI);
        EXPECT_EQ(m.Players[1]->Dummy, c.secondDummy);
        EXPECT_EQ(m.Players[1]->IsRemote(), c.secondRemote);
        // Also means that each later entry is started from an arena already in play.
        PlayArena();
        EXPECT_EQ(world.activeScene(), Constants::SceneName_Arena);
    }
}

TEST_F(GameMasterTest, AComputerOpponentWearsItsPersonality) {
    gm().StartAIMatch(AIPersonas::Dueler);
    // Looked up separately from the match, so the comparison below also needs two lookups of one
    // persona to give equal results.
    const auto persona = AIPersonalities::GetPersonality(AIPersonas::Dueler);
    EXPECT_EQ(match().Players[1]->Name, persona->Name);
    EXPECT_EQ(match().Players[1]->_AIPersonality, persona);
    EXPECT_EQ(match().Map->MapType, DefaultMapType::Arena);
}

TEST_F(GameMasterTest, AReplayMakesEveryPlayerRemoteAndReturnsToItsMenu) {
    struct Case {
        bool demomode, tutedemo;
        SpecialMatchType type;
        Menus menu;
    };
    const Case cases[] = {{false, false, SpecialMatchType::Online, Menus::ReplayViewer},
                          {false, true, SpecialMatchType::Online, Menus::MainMenu},
                          {true, false, SpecialMatchType::Demo, Menus::StartMenu}};
    for (const Case& c : cases) {
        // Static, so a menu set by the previous case would still be there and could pass for this
        // case's result.
        FrontEndServices::WhichMenuToGoto = Menus::StartMenu;
        auto recording = std::make_shared<MatchRecording>();
        recording->MyPlayerNum = 1;
        // The least a replay needs here: two players numbered 1 and 2, each in the team of the
        // same number.
        recording->MatchData.Players.resize(2);
        recording->MatchData.Players[0].Num = recording->MatchData.Players[0].Team = 1;
        recording->MatchData.Players[1].Num = recording->MatchData.Players[1].Team = 2;
        gm().CustomMatchReplayLaunched(recording, c.demomode, c.tutedemo);
        ASSERT_EQ(match().Players.size(), 2u);
        EXPECT_TRUE(match().CustomMatch);
        // This includes player 1, whom the recording names as its own player.
        for (const auto& p : match().Players) EXPECT_TRUE(p->IsRemote());
        EXPECT_EQ(match().Recording, recording);
        EXPECT_EQ(match().TuteDemo, c.tutedemo);
        EXPECT_EQ(match().MatchType, c.type);
        EXPECT_EQ(FrontEndServices::WhichMenuToGoto, c.menu);
    }
}

// The callback is due after three real seconds, 180 frames at 60 a second. If the wait followed
// the time scale of 0.3 it would take ten seconds, or 600 frames.
TEST_F(GameMasterTest, RoundOverCountsRealSecondsThroughTheSlowMotion) {
    bool called = false;
    engine::Time::timeScale = 0.3f;
    gm().RoundOver([&] { called = true; });
    // One frame short of the three seconds; the two frames below then end one past them, which
    // leaves room for rounding.
    RunFrames(179);
    EXPECT_FALSE(called);
    RunFrames(2);
    EXPECT_TRUE(called);
}

// The start is refused: no match is made, and the reason goes to the log.
TEST_F(GameMasterTest, ALocalMatchOnACustomMapNeedsItsRecord) {
    gm().StartLocalMatch(DefaultMapType::Custom, 1);
    EXPECT_FALSE(gm()._Match);
    EXPECT_TRUE(log.Contains("needs its map record"));
}

TEST_F(GameMasterTest, ARandomMatchPlaysEachRoundOnTheNextMapOfItsList) {
    gm().StartLocalMatch(DefaultMapType::Random, 1);
    ASSERT_TRUE(match().RandomMapIndices);
    // A copy, so the rounds are compared with the list as it was when the match began. It must
    // hold at least four maps, as entries 0 to 3 are read without a check.
    const std::vector<int> list = *match().RandomMapIndices;
    EXPECT_EQ(int(match().Map->MapType), list[0]);
    PlayArena();
    for (int round = 1; round <= 3; ++round) {
        match().NewRound(true);
        EXPECT_EQ(int(match().Map->MapType), list[round]) << round;
    }
    // Three rounds have been started since the arena was last played, so the arena loaded now has
    // to be the last one's, list[3].
    PlayArena();
    EXPECT_EQ(int(ArenaRefs::Instance->LoadedMap ? match().Map->MapType : DefaultMapType::Custom), list[3]);
}

TEST_F(GameMasterTest, AProceduralMatchPlaysAGeneratedMap) {
    MapGenerationOptions options;
    // One home node for each of the two players gives the minimum of two fuel nodes checked below.
    options.homenodesPerPlayer = 1;
    gm().StartLocalMatch(DefaultMapType::Procedural, options, 1);
    EXPECT_EQ(match().Map->MapType, DefaultMapType::Procedural);
    ASSERT_TRUE(match().Map->MapData);
    EXPECT_FALSE(match().Map->MapData->Custom);
    EXPECT_GE(match().Map->MapData->FuelNodes.size(), 2u) << "the home nodes at least";
    PlayArena();
    // Counts the walls in columns 1 to 15 only, leaving out those beyond. Each comparison adds 1
    // or 0.
    int walls = 0;
    for (const Block* block : Refs::Ref->_SolidsGrid.GetAll<Block>())
        walls += block->WhatAmI == Things::Wall && block->Position.x >= 1 && block->Position.x <= 15;
    EXPECT_EQ(walls, 4) << "the generator's corner walls, not the loader's as well";
}

// Five home nodes are asked for and four are made, two for each team, so the odd one is dropped.
TEST_F(GameMasterTest, TheDeveloperKeyRebuildsTheArenaOnAMapGeneratedFromItsOptions) {
    gm().StartLocalMatch(DefaultMapType::ArenaSidewar, 1);
    PlayArena();
    auto* keys = ArenaRefs::Instance->gameObject()->AddComponent<testPCG>();
    keys->symX = false;
    keys->Nodes = 0;
    keys->Homenodes = 5;
    keys->Walls = 0;
    // Holding the old record, if there is one, keeps it alive, so a new record cannot get the same
    // address and look unchanged.
    const std::shared_ptr<MapData> before = match().Map->MapData;
    // The tap is only queued here; the frames run by PlayArena let the component see it and load
    // the arena again.
    engine::Input::TapKey(engine::KeyCode::G);
    PlayArena();
    EXPECT_EQ(match().Map->MapType, DefaultMapType::Procedural) << "else the loader puts the built-in map back";
    ASSERT_NE(match().Map->MapData, before);
    // No random nodes: only the four home nodes, two per team.
    EXPECT_EQ(match().Map->MapData->FuelNodes.size(), 4u);
    // The arena as built has to hold the same four nodes as the record it was built from.
    EXPECT_EQ(Refs::Ref->_PowerNodes.GetAll<Block>().size(), 4u);
}

}  // namespace
}  // namespace matchtest
