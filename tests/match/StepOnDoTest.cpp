/*
 * Checks when a tile that reacts to players standing on it calls its action, and with which
 * number. The fixture puts one tile on cell (3, 3) with an action that records its argument;
 * players are bare bodies entered in the shared player table and moved by writing their block's
 * position. Frame runs one frame and returns just that frame's calls, so a test reads as a series
 * of moves and expected reports.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "MatchFixture.h"
#include "arena/ArenaPlayer.h"
#include "arena/Block.h"
#include "engine/GameObject.h"
#include "match/StepOnDo.h"

namespace matchtest {
namespace {

// A player that is only a number and a body block on a cell.
class StandingPlayer : public ArenaPlayer {
public:
    int num = 0;
    engine::Handle<Block> body;

    bool IsRemote() const override { return false; }
    int PlayerTeamNum() const override { return num; }
    int GetPlayerNum() const override { return num; }
    LeftRight GetLeftOrRight() const override { return LeftRight::Left; }
    PlayerAppearance& GetAppearance() override { return looks; }
    void Died() override {}
    Block* GetBody() const override { return body.get(); }

private:
    PlayerAppearance looks;
};

class StepOnDoTest : public MatchTest {
protected:
    StepOnDoTest() {
        tile = engine::CreateGameObject("Tile")->AddComponent<StepOnDo>();
        tile->_Block = Cell(tile->gameObject(), {3, 3});
        tile->DoThis = [this](int playernum) { calls.push_back(playernum); };
    }
    static Block* Cell(engine::GameObject* object, Coord at) {
        Block* block = object->AddComponent<Block>();
        block->Position = at;
        return block;
    }
    StandingPlayer& AddPlayer(int num, Coord at) {
        engine::GameObject* object = engine::CreateGameObject("Player");
        auto* player = object->AddComponent<StandingPlayer>();
        player->num = num;
        player->body = Cell(object, at);
        // The table entry is what makes the player findable for the tile, and the order of entry
        // is the order in which players are reported.
        Refs::Ref->Players[num] = player;
        return *player;
    }
    void Move(StandingPlayer& player, Coord to) { player.body->Position = to; }
    // The calls of one frame.
    std::vector<int> Frame() {
        // Cleared first, so calls from earlier frames don't leak into this frame's answer.
        calls.clear();
        RunFrames(1);
        return calls;
    }

    StepOnDo* tile = nullptr;
    std::vector<int> calls;
};

// Player 7 stands one cell away and stays silent. Player 2 was added before player 1, so the
// expected 2, 1 tells table order from number order.
TEST_F(StepOnDoTest, WithoutFireOnceEveryPlayerOnTheTileIsReportedEveryFrameInTableOrder) {
    AddPlayer(2, {3, 3});
    AddPlayer(7, {4, 3});
    AddPlayer(1, {3, 3});
    EXPECT_EQ(Frame(), (std::vector<int>{2, 1}));
    EXPECT_EQ(Frame(), (std::vector<int>{2, 1}));
}

// Player 1 fires the tile on arrival and player 2 joining adds nothing. When 1 leaves, 2 still
// holds the tile, so it stays spent; once 2 leaves it is empty, and with reset on the last step
// fires again.
TEST_F(StepOnDoTest, FireOnceFiresForTheFirstPlayerAndResetWhenStepOffRearmsOnlyWhenTheTileIsEmpty) {
    struct Case {
        bool reset;
        std::vector<std::vector<int>> perStep;  // calls after each step below
    };
    // Steps: 1 steps on; 2 joins; 1 leaves; 2 leaves; 1 steps on again.
    const Case cases[] = {
        {false, {{1}, {}, {}, {}, {}}},
        {true, {{1}, {}, {}, {}, {1}}},
    };
    for (const Case& c : cases) {
        tile->OnlyFireOnce = true;
        tile->ResetWhenStepOff = c.reset;
        // Both cases share one tile, so the spent state of the first must be cleared by hand.
        tile->fired = false;
        // The previous case ends with its player 1 on the tile; emptying the table keeps that one
        // from counting in the next case.
        Refs::Ref->Players.clear();
        StandingPlayer& one = AddPlayer(1, {0, 0});
        StandingPlayer& two = AddPlayer(2, {0, 0});
        const std::vector<std::pair<StandingPlayer*, Coord>> steps = {
            {&one, {3, 3}}, {&two, {3, 3}}, {&one, {0, 0}}, {&two, {0, 0}}, {&one, {3, 3}}};
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Move(*steps[i].first, steps[i].second);
            EXPECT_EQ(Frame(), c.perStep[i]) << "reset " << c.reset << ", step " << i;
        }
    }
}

TEST_F(StepOnDoTest, AListenerReportsItsIndexInsteadOfThePlayerAndOutlivesItsMaker) {
    std::vector<int> indexes;
    {
        // The local variable ends with this block, before any frame runs, so the later call shows
        // that the binding doesn't hang on it. The callback's captured vector is declared outside
        // for the same reason. Player 9 steps on, yet 4 is reported.
        auto listener = StepOnDoListener::Bind([&](int index) { indexes.push_back(index); }, 4, *tile);
    }
    AddPlayer(9, {3, 3});
    RunFrames(1);
    EXPECT_EQ(indexes, std::vector<int>{4});
}

}  // namespace
}  // namespace matchtest
