/*
 * Drives a ThingGrid with fake blocks and players and checks which things a cell lists, which of
 * them each query returns, when a cell disappears, how stacks explode and how reports from peers
 * act. The fixture registers three players, two of them on team 1, and creates blocks as
 * components in a World. Place makes a block and enters it in the grid, while Make leaves the
 * entering to the test. InstallOnline puts in a service that records the messages sent, so a test
 * can compare them. Destroyed objects stay alive until World::RunFrame, which is why some tests
 * run a frame before they look again.
 */
#include "core/ThingGrid.h"

#include <gtest/gtest.h>

#include <map>

#include "GridFakes.h"
#include "core/services/OnlineServices.h"
#include "engine/Random.h"
#include "engine/World.h"

namespace {

// Records messages in a vector it does not own. The service itself is handed over when installed,
// so the test needs a place to read them that outlasts it.
class RecordingOnline : public OnlineServices {
public:
    std::vector<MatchMessage>* sent;
    bool spectator = false;
    explicit RecordingOnline(std::vector<MatchMessage>* log) : sent(log) {}
    void Send(const MatchMessage& message) override { sent->push_back(message); }
    bool AmISpectator() const override { return spectator; }
};

// Neutral and Universal have no entry in the player registry. The tests give such blocks a team
// number equal to the owner number.
constexpr int Local = 1, Remote = 2, Mate = 3, Neutral = 1000, Universal = 1001;

class ThingGridTest : public ::testing::Test {
protected:
    ThingGridTest() {
        AddPlayer(Local, false, 1);
        AddPlayer(Remote, true, 2);
        AddPlayer(Mate, false, 1);
    }
    // The destructor body runs before the members are destroyed, so the service goes while the
    // vector it points to still exists.
    ~ThingGridTest() override { Service<OnlineServices>::Uninstall(); }

    void AddPlayer(int num, bool remote, int team) {
        auto* p = world.CreateGameObject("player " + std::to_string(num))->AddComponent<FakePlayer>();
        p->remote = remote;
        p->team = team;
        players.insert_or_assign(num, engine::Handle<PlayerBase>(p));
    }

    // The block knows its grid and cell but is not listed until BuildHere is called with it.
    FakeBlock* Make(Things kind, int owner, int team, Coord cell) {
        auto* b = world.CreateGameObject("block")->AddComponent<FakeBlock>();
        b->WhatAmI = kind;
        b->PlayerNum = owner;
        b->TeamNum = team;
        b->cell = cell;
        b->grid = &grid;
        return b;
    }
    FakeBlock* Place(Things kind, int owner, int team, Coord cell) {
        FakeBlock* b = Make(kind, owner, team, cell);
        // The last argument of BuildHere and RemoveHere asks for the layout refresh. Place passes
        // false, so a block put down this way starts with layoutChanges at 0.
        grid.BuildHere(cell, *b, false);
        return b;
    }

    // The spectator flag has to be set before Install, as ownership moves there and the local
    // pointer is empty afterwards.
    std::vector<MatchMessage>* InstallOnline(bool spectator = false) {
        auto online = std::make_unique<RecordingOnline>(&sent);
        online->spectator = spectator;
        Service<OnlineServices>::Install(std::move(online));
        return &sent;
    }

    // The grid outlives the world, whose teardown takes the blocks out of it.
    PlayerTable players;
    ThingGrid grid{&players};
    std::vector<MatchMessage> sent;
    engine::World world;
    const Coord here{4, 5};
};

}  // namespace

TEST_F(ThingGridTest, FirstAndLastFollowTheOrderAdded) {
    FakeBlock* body = Place(Things::Player, Local, 1, here);
    FakeBlock* remoteWall = Place(Things::Wall, Remote, 2, here);
    FakeBlock* pipe1 = Place(Things::PipeSegment, Neutral, 1000, here);
    FakeBlock* pipe2 = Place(Things::PipeSegment, Neutral, 1000, here);

    EXPECT_EQ(grid.GetThingHere<FakeBlock>(here), body);
    EXPECT_EQ(grid.GetThingHere<FakeBlock>(here, Local), body);  // a player body counts here
    EXPECT_EQ(grid.GetMyBlockHere<FakeBlock>(here, Local), nullptr);
    EXPECT_EQ(grid.GetMyBlockHere<FakeBlock>(here, Remote), remoteWall);
    // Two equal pipes tell first from last: the neutral query gives the last match, pipe2, while
    // the team query gives the first, pipe1.
    EXPECT_EQ(grid.GetNeutralBlockHere<FakeBlock>(here), pipe2);
    EXPECT_EQ(grid.GetTeamThingHere<FakeBlock>(here, 1000), pipe1);
    // Neutral blocks count as enemies of player 2. The body was added earlier and belongs to
    // another player, but it is no block, so pipe1 is the first match.
    EXPECT_EQ(grid.GetEnemyBlockHere<FakeBlock>(here, Remote), pipe1);
    EXPECT_EQ(grid.GetEnemyBlockHere<FakeBlock>(here, Local), remoteWall);
    EXPECT_EQ(grid.GetAll<FakeBlock>(), (std::vector<FakeBlock*>{body, remoteWall, pipe1, pipe2}));

    EXPECT_TRUE(grid.IsAnyPlayerHere(here));
    // Enemy means another player number here and not another team: the body is player 1's, and
    // player 3 is on the same team.
    EXPECT_TRUE(grid.IsEnemyPlayerHere(here, Mate));
    EXPECT_FALSE(grid.IsEnemyPlayerHere(here, Local));
    EXPECT_EQ(grid.GetOtherPlayerHere(here, Mate), Local);
    EXPECT_FALSE(grid.GetOtherPlayerHere(here, Local));
    EXPECT_TRUE(grid.IsSomethingHereOtherThanEnemy(here, Local));
    EXPECT_FALSE(grid.IsSomethingHereOtherThanEnemy(here, Remote));
    EXPECT_TRUE(grid.IsEnemyBlockHere(here, Remote));  // the neutral pipes
    EXPECT_TRUE(grid.IsOneOfMyTeamsBlocksHere(here, 2));
    EXPECT_FALSE(grid.IsOneOfMyTeamsBlocksHere(here, 1));  // only the body is of team 1
    EXPECT_EQ(grid.GetMyTeamsBlockHere<FakeBlock>(here, Remote), remoteWall);
    EXPECT_EQ(grid.GetMyTeamsBlockHere<FakeBlock>(here, 99), nullptr);  // not in the registry
}

TEST_F(ThingGridTest, WhoMayJoinAnOccupiedCell) {
    FakeBlock* body = Place(Things::Player, Local, 1, here);
    FakeBlock* localWall = Place(Things::Wall, Local, 1, here);
    FakeBlock* neutralWall = Place(Things::Wall, Neutral, 1000, here);
    FakeBlock* remoteWall = Place(Things::Wall, Remote, 2, here);
    FakeBlock* pipe = Place(Things::PipeSegment, Local, 1, here);
    FakeBlock* universalPipe = Place(Things::PipeSegment, Universal, 1001, {9, 9});
    grid.BuildHere(here, *remoteWall, true);  // a repeat is ignored

    // The remote player's wall and the pipe join the cell that already holds a body, and the list
    // keeps the order added. The local and neutral walls are not in it at the end.
    EXPECT_EQ(grid.GetAll<FakeBlock>(), (std::vector<FakeBlock*>{body, remoteWall, pipe}));
    EXPECT_FALSE(grid.ContainsKeyandNotNull({9, 9}));  // universal pipes are never listed
    EXPECT_EQ(localWall->layoutChanges + neutralWall->layoutChanges + universalPipe->layoutChanges, 0);
    // The repeated call above passed true, so a count of 0 shows that an ignored call does not
    // refresh the layout either.
    EXPECT_EQ(remoteWall->layoutChanges, 0);
}

TEST_F(ThingGridTest, RemovingTheLastElementDropsTheCell) {
    FakeBlock* zaptor = Make(Things::Zaptor, Local, 1, here);
    grid.BuildHere(here, *zaptor, true);
    EXPECT_EQ(zaptor->entered, 1);
    EXPECT_EQ(zaptor->layoutChanges, 1);
    FakeBlock* stranger = Make(Things::Wall, Local, 1, here);
    grid.RemoveHere(here, *stranger, true);  // not listed: nothing happens
    EXPECT_EQ(stranger->layoutChanges, 0);

    // Passing false leaves out only the layout refresh. The block is still told that it left,
    // while layoutChanges keeps the 1 from building.
    grid.RemoveHere(here, *zaptor, false);
    EXPECT_EQ(zaptor->left, 1);
    EXPECT_EQ(zaptor->layoutChanges, 1);
    EXPECT_FALSE(grid.IsSomethingHere(here));
    EXPECT_FALSE(grid.ContainsKeyandNotNull(here));
    // An emptied cell is taken out of the table and not kept with an empty list, so CellCount
    // counts occupied cells only.
    EXPECT_EQ(grid.CellCount(), 0u);

    FakeBlock* body = Place(Things::Player, Local, 1, here);
    grid.MoveFromHereToThere(here, {5, 5}, *body);
    EXPECT_FALSE(grid.ContainsKeyandNotNull(here));
    EXPECT_EQ(grid.GetThingHere<FakeBlock>({5, 5}), body);
    EXPECT_EQ(body->layoutChanges, 1);  // the turret lines are refreshed once per step
}

TEST_F(ThingGridTest, FarAndNegativeCellsAndFreedObjects) {
    // Coord::Null is an ordinary cell to the grid. The large pair fits a 32-bit int, but the
    // difference of its parts, 4000000000, does not, so such cells must not be mixed up by
    // overflow.
    const Coord cells[] = {{-3, -7}, Coord::Null, {2000000000, -2000000000}, {0, 0}};
    std::vector<FakeBlock*> placed;
    for (Coord c : cells) placed.push_back(Place(Things::Wall, Local, 1, c));
    for (std::size_t i = 0; i < placed.size(); ++i)
        EXPECT_EQ(grid.GetThingHere<FakeBlock>(cells[i]), placed[i]);
    // Cells that differ from a listed one only in sign must read as empty.
    EXPECT_FALSE(grid.IsSomethingHere({-3, 7}));
    EXPECT_FALSE(grid.IsSomethingHere({-2000000000, 2000000000}));

    // An object freed while still listed reads as absent rather than dangling.
    FakeBlock* lost = placed[0];
    // Without its grid pointer the block cannot take itself out when it is destroyed, which leaves
    // the stale entry this check needs.
    lost->grid = nullptr;
    engine::Destroy(lost->gameObject());
    // Destroy takes effect when the frame ends; until then the block would still exist.
    world.RunFrame();
    EXPECT_FALSE(grid.IsSomethingHere({-3, -7}));
    EXPECT_EQ(grid.GetThingHere<FakeBlock>({-3, -7}), nullptr);
    EXPECT_EQ(grid.GetAll<FakeBlock>().size(), 3u);
}

TEST_F(ThingGridTest, AgreesWithASimpleMapUnderManyChanges) {
    // Cells come and go in a small area, so probe chains grow, wrap and are shifted back.
    engine::Random::InitState(11);
    // The model keeps a list per cell in the order added, the order the grid promises as well. One
    // pipe may be listed in several cells at once, since a step changes only the cell it draws.
    std::map<std::pair<int, int>, std::vector<FakeBlock*>> model;
    std::vector<FakeBlock*> pipes;
    for (int i = 0; i < 300; ++i) pipes.push_back(Make(Things::PipeSegment, Local, 1, {}));
    for (int step = 0; step < 4000; ++step) {
        FakeBlock* pipe = pipes[std::size_t(engine::Random::Sim().Range(0, int(pipes.size())))];
        const Coord c = Coord::Random(-12, 12, -12, 12);
        // Indexing creates an empty list for a cell drawn for the first time, even if nothing is
        // added. The comparison below therefore asks whether a list is empty and not whether the
        // model has the cell.
        auto& list = model[{c.x, c.y}];
        auto listed = std::find(list.begin(), list.end(), pipe);
        // The upper bound is exclusive, as in the index drawn above, so this is 0 or 1 and about
        // half the steps build. Building a listed pipe again and removing an unlisted one must
        // change nothing, which the two conditions on listed copy in the model.
        if (engine::Random::Sim().Range(0, 2) == 0) {
            grid.BuildHere(c, *pipe, false);
            if (listed == list.end()) list.push_back(pipe);
        } else {
            grid.RemoveHere(c, *pipe, false);
            if (listed != list.end()) list.erase(listed);
        }
    }
    std::size_t cells = 0;
    // The scan goes one cell beyond the area drawn from, so a pipe filed under a neighbouring cell
    // at the border is noticed.
    for (int x = -13; x <= 13; ++x)
        for (int y = -13; y <= 13; ++y) {
            const auto found = model.find({x, y});
            const std::vector<FakeBlock*> expected =
                found == model.end() ? std::vector<FakeBlock*>{} : found->second;
            cells += !expected.empty();
            ASSERT_EQ(grid.ContainsKeyandNotNull({x, y}), !expected.empty()) << x << "," << y;
            EXPECT_EQ(grid.GetThingHere<FakeBlock>({x, y}), expected.empty() ? nullptr : expected.front());
            EXPECT_EQ(grid.GetNeutralBlockHere<FakeBlock>({x, y}), nullptr);
        }
    // The total catches what the scan cannot see, such as a cell outside the area or an emptied
    // one that is still counted.
    EXPECT_EQ(grid.CellCount(), cells);
}

TEST_F(ThingGridTest, StacksExplodeTogetherAndPeersAreTold) {
    InstallOnline();
    FakeBlock* body = Place(Things::Player, Local, 1, here);
    FakeBlock* pipe = Place(Things::PipeSegment, Local, 1, here);
    FakeBlock* remoteWall = Place(Things::Wall, Remote, 2, here);
    grid.CheckForStacking(here);  // one block, a pipe and a player: no stack
    EXPECT_TRUE(sent.empty());

    FakeBlock* remoteZaptor = Place(Things::Zaptor, Remote, 2, here);
    // The zaptor is the second block besides the pipe, and that makes a stack. The peers get one
    // message with the cell, not one for each block.
    grid.CheckForStacking(here);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0] == MatchMessage(StackSplodeMessage{here}));
    EXPECT_EQ(remoteWall->splodes, 1);
    EXPECT_EQ(remoteZaptor->splodes, 1);
    EXPECT_EQ(pipe->splodes, 1);  // the explosion takes every block but the players
    EXPECT_EQ(body->splodes, 0);
    // No frame has run since the explosion, so the blocks must be missing from the answer at once.
    EXPECT_EQ(grid.GetAll<FakeBlock>(), (std::vector<FakeBlock*>{body}));
}

TEST_F(ThingGridTest, ABlockDestroyedEarlierInTheFrameCountsNoMore) {
    InstallOnline();
    FakeBlock* gone = Place(Things::Wall, Remote, 2, here);
    FakeBlock* wall = Place(Things::Zaptor, Remote, 2, here);
    engine::Destroy(gone->gameObject());  // still listed until the frame ends
    // Two blocks are listed but one is already going, so the count is 1 and no stack is reported.
    grid.CheckForStacking(here);
    EXPECT_TRUE(sent.empty()) << "one block stands here";
    // StackSplode is called directly and does not depend on the count. It reaches the standing
    // block and passes over the one being destroyed, whose counter can still be read because the
    // object lives until RunFrame.
    grid.StackSplode(here);
    EXPECT_EQ(gone->splodes, 0);
    EXPECT_EQ(wall->splodes, 1);

    FakeBlock* mine = Place(Things::Wall, Remote, 2, here);
    engine::Destroy(mine->gameObject());
    grid.RemotePickUp(here, Remote);  // takes nothing that is already going
    world.RunFrame();
    EXPECT_TRUE(grid.GetAll<FakeBlock>().empty());
}

TEST_F(ThingGridTest, SpectatorsNeitherCountNorTell) {
    InstallOnline(/*spectator=*/true);
    Place(Things::Wall, Remote, 2, here);
    FakeBlock* second = Place(Things::Zaptor, Remote, 2, here);
    // The same wall and zaptor would be a stack for a player taking part. A spectator neither
    // sends a message nor explodes them.
    grid.CheckForStacking(here);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(second->splodes, 0);
}

TEST_F(ThingGridTest, PeerReportsActOnTheSendersBlocks) {
    FakeBlock* neutral1 = Place(Things::PipeSegment, Neutral, 1000, here);
    FakeBlock* neutral2 = Place(Things::PipeSegment, Neutral, 1000, here);
    grid.RemoteSplodeHere(here, Remote);  // the sender has no block here: the last neutral goes
    EXPECT_EQ(neutral2->splodes, 1);
    EXPECT_EQ(neutral1->splodes, 0);
    neutral1->CannotDestroy = true;
    // With neutral2 gone, neutral1 is the last neutral block and would be next. CannotDestroy
    // keeps it standing.
    grid.RemoteSplodeHere(here, Remote);
    EXPECT_EQ(neutral1->splodes, 0);

    const Coord turretCell{7, 3};
    FakeBlock* localZaptor = Place(Things::Zaptor, Local, 1, turretCell);
    // The energy is given first, so that only the owner not being remote can explain why no ball
    // appears.
    localZaptor->energy = true;
    grid.RemoteZaptorOnHere(turretCell, Local);  // not remote: ignored
    EXPECT_EQ(localZaptor->remoteBalls, 0);
    FakeBlock* remoteZaptor = Place(Things::Zaptor, Remote, 2, turretCell);
    grid.RemoteZaptorOnHere(turretCell, Remote);
    EXPECT_EQ(remoteZaptor->remoteBalls, 0);  // no energy role yet
    remoteZaptor->energy = true;
    grid.RemoteZaptorOnHere(turretCell, Remote);
    grid.RemoteZaptorOffHere(turretCell, Remote);
    // One ball for two calls: the report that came before the block had energy is dropped and not
    // made up for later.
    EXPECT_EQ(remoteZaptor->remoteBalls, 1);
    EXPECT_EQ(remoteZaptor->stops, 1);
    grid.RemoteSplodeHere(turretCell, 77);  // unknown senders own nothing
    EXPECT_EQ(remoteZaptor->splodes + localZaptor->splodes, 0);
}

TEST_F(ThingGridTest, RemotePickUpTakesEveryBlockOfTheSendersTeam) {
    // Team 1 holds players 1 and 3; a pick-up reported for player 3 takes player 1's block too.
    FakeBlock* body = Place(Things::Player, Local, 1, here);
    FakeBlock* remote = Place(Things::Wall, Remote, 2, here);
    FakeBlock* pipe = Place(Things::PipeSegment, Local, 1, here);
    // The body is of team 1 as well but stays, so a pick-up takes the team's blocks and leaves its
    // players.
    grid.RemotePickUp(here, Mate);
    world.RunFrame();
    EXPECT_EQ(grid.GetAll<FakeBlock>(), (std::vector<FakeBlock*>{body, remote}));
    (void)pipe;
    EXPECT_EQ(grid.TeamNumFromPlayerNum(Mate), 1);
    // An unknown player number gives team 0. The teams registered by the fixture start at 1, so
    // the two cannot be confused here.
    EXPECT_EQ(grid.TeamNumFromPlayerNum(42), 0);
}
