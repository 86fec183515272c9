// The guided tutorial's corner buttons in the whole game: the front end's pointer handling of the
// arena delivers a person's clicks to them.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "tutorial/TutorialButtons.h"

namespace apptest {
namespace {

class TutorialButtonsInGameTest : public GameTest {};

TEST_F(TutorialButtonsInGameTest, AClickOnTheHelpButtonOpensTheHelp) {
    GameMaster* gm = GameStart::Begin();
    ASSERT_TRUE(gm);
    gm->StartConTute();
    PlayUntilNewArena();
    TutorialButtons& buttons = *TutorialButtons::Instance;
    ASSERT_TRUE(buttons.gameObject()->activeInHierarchy());
    const engine::Vector3 at = buttons.HelpTarget->transform().position();
    engine::Input::SetMousePosition({at.x, at.y});
    engine::Input::PressMouseButton(0);
    Frames(1);
    engine::Input::ReleaseMouseButton(0);
    Frames(1);
    EXPECT_TRUE(buttons.Help->Help->activeInHierarchy());
}

}  // namespace
}  // namespace apptest
