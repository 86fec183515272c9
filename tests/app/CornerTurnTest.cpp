// The step schemes' corner turn, with the input manager made as the game makes it: a direction
// held as a step ends turns and steps on the step's first free frame, with no turn pause.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "core/Constants.h"
#include "match/Move.h"

namespace apptest {
namespace {

using engine::KeyCode;

class CornerTurnTest : public GameTest {
protected:
    CornerTurnTest() : saved(Constants::LocalControlScheme) {}
    ~CornerTurnTest() override { Constants::LocalControlScheme = saved; }
    ControlSchemes saved;
};

TEST_F(CornerTurnTest, ADirectionHeldThroughAStepTurnsTheCornerAtOnce) {
    Constants::LocalControlScheme = ControlSchemes::Pokemon;
    Begin();
    const Coord start = CellOf(1);
    engine::Input::PressKey(KeyCode::W);
    for (int i = 0; i < 30 && CellOf(1) == start; ++i) Frames(1);
    ASSERT_EQ(CellOf(1), start + Coord(0, 1)) << "W steps up";
    engine::Input::ReleaseKey(KeyCode::W);
    engine::Input::PressKey(KeyCode::D);
    int frames = 0;
    for (; frames < 60 && CellOf(1).x == start.x; ++frames) Frames(1);
    const int slide = static_cast<int>(Constants::GetControlFloat(ControlPrefs::MoveTime) * 60) + 1;
    EXPECT_EQ(CellOf(1), start + Coord(1, 1));
    EXPECT_LE(frames, slide + 1) << "the turn and the step come on the frame the slide ends";
    EXPECT_EQ(P(1)._Move->Facing, Direction::Right);
    engine::Input::ReleaseKey(KeyCode::D);
}

}  // namespace
}  // namespace apptest
