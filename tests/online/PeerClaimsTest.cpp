// What a hostile peer claims and the game refuses: moves that are no step of its player, blocks
// with more hit points than their kind holds or of kinds no shop sells, and a flood of refused
// messages, which must not flood the log as well.

#include "OnlineFixture.h"
#include "arena/Block.h"
#include "arena/HPSetter.h"
#include "core/net/MatchMessages.h"
#include "match/Move.h"
#include "match/Player.h"
#include "online/PeerMoveCheck.h"
#include "protocol/Limits.h"

namespace onlinetest {
namespace {

using PeerClaimsTest = OnlineTest;

Player& P(int num) { return *Refs::Ref->GetPlayer<Player>(num); }

// The move as the peer on the right sends it: its cells are mirrored about column 8.
std::vector<std::uint8_t> MoveTo(Coord ours) {
    const auto out = MatchMessages::Encode(MoveMessage{ours.GetMirrorX(Constants::XMirrorPos, true)});
    return std::get<std::vector<std::uint8_t>>(out->Payload);
}

// A free cell next to the player that it may step onto.
Coord FreeNeighbour(const Player& player) {
    const Coord here = player._Block->Position;
    for (Coord step : {Coord(1, 0), Coord(-1, 0), Coord(0, 1), Coord(0, -1)})
        if (!Move::CheckCollision(here + step, player.PlayerTeamNum())) return here + step;
    ADD_FAILURE() << "no free cell next to the player";
    return here;
}

TEST_F(PeerClaimsTest, AMoveMustBeAStepItsPlayerCouldTake) {
    FakeSession& session = PlayOnlineMatch();
    const Coord start = P(2)._Block->Position;
    std::optional<Coord> blocked;
    for (Block* b : Refs::Ref->_SolidsGrid.GetAll())
        if (b && !b->IsPlayer() && std::abs(b->Position.x - start.x) <= 2 && std::abs(b->Position.y - start.y) <= 2)
            blocked = b->Position;
    struct Case {
        const char* what;
        Coord to;
    };
    std::vector<Case> refused = {{"a teleport beside this device's base", P(1)._Block->Position + Coord(1, 0)},
                                 {"a cell off the map", {-200, -200}},
                                 {"three cells at once", start + Coord(3, 0)}};
    if (blocked) refused.push_back({"a cell a block stands on", *blocked});
    for (const Case& c : refused) {
        session.Deliver(1, 2, MoveTo(c.to));
        EXPECT_EQ(P(2)._Block->Position, start) << c.what;
    }
    EXPECT_TRUE(log.Contains("is no step"));

    const Coord next = FreeNeighbour(P(2));
    session.Deliver(1, 2, MoveTo(next));
    EXPECT_EQ(P(2)._Block->Position, next) << "a step is taken";

    // Back and forth faster than anyone walks: the burst passes, then moves are refused.
    for (int i = 0; i < PeerMoveCheck::StepBurst + 20; ++i) session.Deliver(1, 2, MoveTo(i % 2 == 0 ? start : next));
    EXPECT_TRUE(log.Contains("faster than any player walks"));
    const Coord held = P(2)._Block->Position;
    for (int i = 0; i < 60; ++i) world.RunFrame();
    const Coord after = held == start ? next : start;
    session.Deliver(1, 2, MoveTo(after));
    EXPECT_EQ(P(2)._Block->Position, after) << "at a walking pace moves are taken again";
}

// A lossy link holds moves back until a lost packet is resent, then hands them all over at once.
TEST_F(PeerClaimsTest, AnHonestWalkersMovesHeldBackByAStalledLinkAreAllTaken) {
    FakeSession& session = PlayOnlineMatch();
    const Coord start = P(2)._Block->Position, next = FreeNeighbour(P(2));
    log.Clear();
    int steps = 0;
    auto step = [&] { session.Deliver(1, 2, MoveTo(steps++ % 2 == 0 ? next : start)); };
    // Walking at the fastest pace anyone walks, then both links stall as long as they ever do
    // before giving up, while the walker goes on walking.
    const int framesPerStep = FramesFor(Constants::AIMoveTime) + 1;
    for (int i = 0; i < 20; ++i) {
        step();
        world.RunFrames(framesPerStep);
    }
    const double stall = 2 * protocol::limits::LinkStallSeconds;
    RunSeconds(static_cast<float>(stall));
    const int heldBack = static_cast<int>(stall / Constants::AIMoveTime);
    for (int i = 0; i < heldBack; ++i) step();
    EXPECT_EQ(P(2)._Block->Position, steps % 2 == 1 ? next : start);
    EXPECT_FALSE(log.Contains("Refused"));
}

TEST_F(PeerClaimsTest, APlacedBlockHoldsAtMostItsKindsHitPointsAndOnlyKindsAShopSells) {
    FakeSession& session = PlayOnlineMatch();
    const Coord theirs{3, 5}, ours = theirs.GetMirrorX(Constants::XMirrorPos, true);
    auto place = [&](Things kind, float hp, int bought) {
        session.Deliver(3, 2, RTData().SetInt(1, theirs.x).SetInt(2, theirs.y).SetInt(3, int(kind)).SetFloat(4, hp)
                                  .SetInt(5, 0).SetInt(6, 2).SetInt(7, bought));
    };
    auto blocksAt = [&] {
        std::vector<Block*> found;
        for (Block* b : Refs::Ref->_SolidsGrid.GetAll())
            if (b && b->Position == ours && !b->IsPlayer()) found.push_back(b);
        return found;
    };
    for (Things unsold : {Things::BorderWall, Things::UltraWall, Things::BankBlock, Things::PipeSegment}) {
        place(unsold, 5, 1);
        EXPECT_TRUE(blocksAt().empty()) << int(unsold);
    }
    EXPECT_TRUE(log.Contains("no shop sells that kind"));
    place(Things::WeakWall, 1e9f, 2);
    const auto placed = blocksAt();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->HitPoints, HPSetter::GetHP(Things::WeakWall));
}

TEST_F(PeerClaimsTest, AFloodOfRefusedMessagesLeavesTheMatchAsItWasAndTheLogShort) {
    FakeSession& session = PlayOnlineMatch();
    const Coord start = P(2)._Block->Position;
    const std::size_t blocks = Refs::Ref->_SolidsGrid.GetAll().size();
    log.Clear();
    for (int i = 0; i < 20000; ++i) {
        session.Deliver(1, 2, MoveTo({216, -200}));
        session.Deliver(6, 2, RTData().SetInt(1, 1));
        if (i % 200 == 0) world.RunFrame();
    }
    EXPECT_EQ(P(2)._Block->Position, start);
    EXPECT_FALSE(P(1).IAmDead);
    EXPECT_EQ(Refs::Ref->_SolidsGrid.GetAll().size(), blocks);
    EXPECT_LT(log.Lines().size(), 100u);
    EXPECT_TRUE(log.Contains("more not logged"));

    // A flood within one frame, then quiet: the count still reaches the log.
    log.Clear();
    for (int i = 0; i < 100; ++i) session.Deliver(1, 2, MoveTo({216, -200}));
    for (int i = 0; i < 120; ++i) world.RunFrame();
    EXPECT_TRUE(log.Contains("Refused real-time messages (")) << "the left-out count is said once the flood stops";
}

}  // namespace
}  // namespace onlinetest
