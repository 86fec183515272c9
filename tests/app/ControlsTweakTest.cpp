/*
 * Opens the controls-tweak arena and works its key-bind list as a player would, with mouse clicks
 * and key taps, reading the rows' text for the result. The binds and the control scheme are
 * global, so the fixture puts both back after each test. A scheme change shows only once the
 * overlay is made again, whereas a rebind takes effect in the running arena.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "core/Constants.h"
#include "engine/SceneManager.h"
#include "input/KeyBinds.h"
#include "input/tweak/EnterTweak.h"
#include "input/tweak/KeyBindsPage.h"
#include "input/tweak/TweakControls.h"

namespace apptest {
namespace {

using engine::KeyCode;

// The controls-tweak arena: the tuning overlay opens at once, with input 1's key binds beside it.
class ControlsTweakTest : public GameTest {
protected:
    ~ControlsTweakTest() override {
        KeyBindTables::ResetKeyBinds();
        Constants::LocalControlScheme = DecideDefaultControlScheme::GetDefaultControlScheme();
    }
    // The arena is replaced when the tweak starts, so the new one is awaited and given a frame
    // before anything in it is looked up.
    void OpenTweakArena() {
        GameMaster* gm = GameStart::Begin();
        ASSERT_TRUE(gm);
        gm->StartControlsTweak();
        PlayUntilNewArena();
        Frames(1);
    }
    // Each row reads as "Up=W". The order is kept, because the tests check it and pick rows by
    // index.
    static std::vector<std::string> ControlsListed() {
        std::vector<std::string> shown;
        for (const ChangeControlButton* row : engine::FindObjectsOfType<ChangeControlButton>())
            shown.push_back(row->ControlText->text + "=" + row->CurrentUsedKey->text);
        return shown;
    }
    static std::string Title() {
        auto lists = engine::FindObjectsOfType<ChangeControlPlayer>();
        return lists.size() == 1 && lists[0]->Title ? lists[0]->Title->text : "not one list";
    }
    // Pointing, pressing and releasing each get a frame of their own, so the control sees the
    // pointer arrive and then a whole click.
    void Click(const engine::Component& control) {
        const engine::Vector3 at = control.transform().position();
        engine::Input::SetMousePosition({at.x, at.y});
        Frames(1);
        engine::Input::PressMouseButton(0);
        Frames(1);
        engine::Input::ReleaseMouseButton(0);
        Frames(1);
    }
    // The overlay is made again, as after a reset.
    void ReopenOverlay() {
        EnterTweak::ResetTweak();
        Frames(2);
    }
};

TEST_F(ControlsTweakTest, TheOverlayListsInputOnesKeysInMappingOrderWithHoldOnlyForSixButtons) {
    OpenTweakArena();
    ASSERT_EQ(engine::FindObjectsOfType<ControlVariablesPanel>().size(), 1u) << "the tuning overlay opened";
    EXPECT_EQ(Title(), "Player 1");
    const std::vector<std::string> turns = {"Turn Up=I", "Turn Down=K", "Turn Right=L", "Turn Left=J"};
    struct Case {
        ControlSchemes scheme;
        bool hold;
    };
    // Six buttons list ten rows, with Hold between Action and the turns; the other two schemes
    // list nine.
    for (const Case& c : {Case{ControlSchemes::SixButton, true}, Case{ControlSchemes::Classic5Button, false},
                          Case{ControlSchemes::EightButton, false}}) {
        Constants::LocalControlScheme = c.scheme;
        ReopenOverlay();
        std::vector<std::string> expected = {"Up=W", "Down=S", "Right=D", "Left=A", "Action=Space"};
        if (c.hold) expected.push_back("Hold=B");
        expected.insert(expected.end(), turns.begin(), turns.end());
        EXPECT_EQ(ControlsListed(), expected) << static_cast<int>(c.scheme);
    }
}

TEST_F(ControlsTweakTest, ARebindInTheOverlayActsAtOnceAndEscapeOnlyGivesUpTheWait) {
    OpenTweakArena();
    const auto rows = engine::FindObjectsOfType<ChangeControlButton>();
    ASSERT_FALSE(rows.empty());
    Click(*rows[0]);  // Up
    ASSERT_TRUE(ChangeKeyBinds::AnyWaiting());
    // Escape is taken by the waiting row: the wait ends, but the arena stays open.
    Tap(KeyCode::Escape);
    EXPECT_FALSE(ChangeKeyBinds::AnyWaiting());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), Constants::SceneName_Arena) << "still trying the controls";

    // Rows run Up, Down, Right, Left, so index 3 is Left. They are looked up again in case the
    // list has changed since the first click.
    Click(*engine::FindObjectsOfType<ChangeControlButton>()[3]);  // Left
    Tap(KeyCode::F);
    EXPECT_EQ(KeyBindTables::BoundKey(1, BoundControls::Left), KeyCode::F);
    Frames(1);
    EXPECT_EQ(ControlsListed()[3], "Left=F") << "the list shows the new bind";
    // The cell is noted before F is held, so a smaller x afterwards shows that the new key moves
    // the player without a restart.
    const Coord before = CellOf(1);
    Hold(KeyCode::F, 30);
    EXPECT_LT(CellOf(1).x, before.x) << "the new key walks left at once";
}

}  // namespace
}  // namespace apptest
