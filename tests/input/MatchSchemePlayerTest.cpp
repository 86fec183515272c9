// Schemes driving the match's player through its own parts.

#include <gtest/gtest.h>

#include "InputFixture.h"
#include "input/ButtonSchemes.h"
#include "input/ControlSchemeFactory.h"
#include "match/Move.h"
#include "match/Player.h"

namespace input_testing {
namespace {

// Drives the match's real Player and Move components through schemes, with no fake player between
// them. The fixture links the two by hand, gives the player its info and starts it facing Right.
class MatchSchemePlayerTest : public InputTest {
protected:
    MatchSchemePlayerTest() {
        engine::GameObject* body = world.CreateGameObject("player");
        player = body->AddComponent<Player>();
        move = body->AddComponent<Move>();
        player->_Move = move;
        move->_Player = player;
        player->Pinfo = std::make_shared<PlayerInfo>();
        move->Facing = Direction::Right;
    }
    Player* player = nullptr;
    Move* move = nullptr;
};

TEST_F(MatchSchemePlayerTest, AClassicTurnReachesTheMoveAndItsWaitBlocksTheNextCall) {
    Constants::LocalControlScheme = ControlSchemes::Classic5Button;
    player->_ControlScheme = ControlSchemeFactory::GetScheme(*player);
    ASSERT_NE(dynamic_cast<Classic5Button*>(player->_ControlScheme.get()), nullptr);
    player->_ControlScheme->AxisOne(Direction::Up);
    EXPECT_EQ(move->Facing, Direction::Up);
    EXPECT_TRUE(move->Moving);
    // The turn to Up has left the move under way, so this second call in the same frame changes
    // nothing.
    player->_ControlScheme->AxisOne(Direction::Left);
    EXPECT_EQ(move->Facing, Direction::Up);
}

TEST_F(MatchSchemePlayerTest, ThePlayerAnswersForItsDeathItsDriverAndItsScheme) {
    Constants::LocalControlScheme = ControlSchemes::NineButton;
    // The AI flag has to be set before the scheme is made: a computer player gets Classic5Button
    // whatever the setting says.
    player->Pinfo->AI = true;
    player->_ControlScheme = ControlSchemeFactory::GetScheme(*player);
    EXPECT_NE(dynamic_cast<Classic5Button*>(player->_ControlScheme.get()), nullptr);

    const auto me = SchemePlayer::For(engine::Handle<PlayerBase>(player));
    EXPECT_TRUE(me->IsComputer());
    EXPECT_EQ(me->CurrentScheme(), player->_ControlScheme.get());
    EXPECT_EQ(me->Facing(), Direction::Right);
    EXPECT_FALSE(me->AreYeHoldin());  // no build cursor
    me->Action();
    EXPECT_FALSE(me->IAmDead());
    player->IAmDead = true;
    EXPECT_TRUE(me->IAmDead());

    // The adapter outlives the player. It then answers dead and without a scheme, and the last
    // LocalMove only has to return.
    world.Destroy(player->gameObject());
    Frame();
    EXPECT_TRUE(me->IAmDead());
    EXPECT_EQ(me->CurrentScheme(), nullptr);
    me->LocalMove(Direction::Up);
}

}  // namespace
}  // namespace input_testing
