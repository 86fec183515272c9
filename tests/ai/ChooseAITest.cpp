/*
 * Drives the opponent-choice panel as a player would, by selecting and pressing its buttons, and
 * checks what reaches the menus and the match. The fixture puts a recording front end in place of
 * the real one, then builds the panel from its template and runs a frame. Tests read the recorded
 * calls back, running further frames where an effect is deferred.
 */
#include "AIFixture.h"
#include "ai/ChooseAI.h"
#include "core/Constants.h"
#include "engine/Input.h"
#include "engine/UIEventSystem.h"

namespace aitest {
namespace {

// Records the calls and opens nothing; GotoMenu's second argument is dropped.
class TronFrontEnd : public matchtest::FakeFrontEnd {
public:
    std::vector<std::pair<int, int>> tron;  // robot palette, player palette
    std::vector<Menus> opened;
    int playMenus = 0;

    void SetMenuTronColours(int tronpal, int grrpal) override { tron.emplace_back(tronpal, grrpal); }
    void GotoMenu(Menus whichmenu, bool) override { opened.push_back(whichmenu); }
    void MenuPlay() override { ++playMenus; }
};

class ChooseAITest : public AITest {
protected:
    ChooseAITest() {
        menus = InstallFake<FrontEndServices, TronFrontEnd>();
        ChooseAITemplate::Register();
        engine::CreateGameObject("EventSystem")->AddComponent<engine::EventSystem>();
        panel = engine::Instantiate(Prefabs().MenuChooseAI);
        RunFrames(1);
    }
    // The build flags are static, so they are cleared here even when a test stops at a failed
    // assertion; otherwise later tests would run as an event build.
    ~ChooseAITest() override { Constants::DemoBuild = Constants::NewDemoBuild = false; }

    ChooseAIButton& Button(AIPersonas persona) {
        for (ChooseAIButton* button : panel->GetComponentsInChildren<ChooseAIButton>())
            if (button->WhichOne == persona) return *button;
        // There is no button to return a reference to, so a missing one ends the test here.
        throw std::logic_error("no button");
    }
    ChooseAI& Chooser() { return *panel->GetComponent<ChooseAI>(); }

    TronFrontEnd* menus = nullptr;
    engine::GameObject* panel = nullptr;
};

TEST_F(ChooseAITest, EveryButtonShowsItsPersonalitysNameAndStartsItsMatch) {
    EXPECT_EQ(Button(AIPersonas::Dueler).Title->text, "duelomatic");
    EXPECT_EQ(Button(AIPersonas::Default).Title->text, "Default");
    Button(AIPersonas::CheezMaster).Press();
    ASSERT_TRUE(match().VSAI);
    EXPECT_TRUE(match().Players[1]->AI);
    EXPECT_EQ(match().Players[1]->_AIPersonality, AIPersonalities::GetPersonality(AIPersonas::CheezMaster));
    EXPECT_EQ(match().Players[1]->Name, "Cheezbot");
}

TEST_F(ChooseAITest, TheHighlightedOpponentColoursTheBackdropUntilBackingOut) {
    Refs::Ref->LocalAppearance.Colour = 3;
    Button(AIPersonas::Defender).Select();
    ASSERT_FALSE(menus->tron.empty());
    // 7 is Defendron's colour index and 3 the local player's colour set above.
    EXPECT_EQ(menus->tron.back(), std::make_pair(7, 3));
    Chooser().BackButtonPressed();
    EXPECT_EQ(menus->playMenus, 0);  // a frame later
    RunFrames(2);
    EXPECT_EQ(menus->playMenus, 1);
    EXPECT_EQ(menus->tron.back(), std::make_pair(1, 3));
    Refs::Ref->LocalAppearance.Colour = 1;
    Chooser().ResetMenuGraphics();
    EXPECT_EQ(menus->tron.back(), std::make_pair(0, 1));
}

TEST_F(ChooseAITest, InAnEventBuildBackGoesStraightToTheEventLobby) {
    Constants::DemoBuild = Constants::NewDemoBuild = true;
    Chooser().BackButtonPressed();
    // Comparing the whole list also proves that no other menu was opened.
    EXPECT_EQ(menus->opened, std::vector<Menus>{Menus::EventModeLobby});
    // The ordinary way back calls MenuPlay a frame late, so frames must pass before its absence
    // means anything.
    RunFrames(2);
    EXPECT_EQ(menus->playMenus, 0);
}

TEST_F(ChooseAITest, LeftShiftAndAStartAMatchAgainstAFreshDefault) {
    engine::CreateGameObject("keys")->AddComponent<EnterAITest>();
    engine::Input::PressKey(engine::KeyCode::LeftShift);
    engine::Input::TapKey(engine::KeyCode::A);
    RunFrames(2);
    // Input state outlives the test, so it is cleared before the assertions, which could return
    // early and leave the shift key held.
    engine::Input::Reset();
    ASSERT_TRUE(gm()._Match && match().VSAI);
    EXPECT_EQ(match().Players[1]->Name, "Default");
    EXPECT_FLOAT_EQ(match().Players[1]->_AIPersonality->Speed, 1.1f);
}

}  // namespace
}  // namespace aitest
