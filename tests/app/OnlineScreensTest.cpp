// The account and name screens open as panels of the menu scene and lead back where they should.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/World.h"
#include "frontend/menus/MenuSceneMan.h"
#include "online/ChangeNamePW.h"
#include "online/NewsFeed.h"
#include "online/OnlineGame.h"
#include "online/SwapAccount.h"
#include "online/FakeBackend.h"  // the online tests' fake backend (tests/online)

namespace apptest {
namespace {

// Opens the menu scene in a simulated game, then drives its account, name and news panels by
// calling their button handlers directly and stepping frames. Each test goes through OpenMenus
// first, because the panels are looked up as live objects of that scene. What a handler changes at
// once is checked straight after the call, and what needs an update is checked after Frames. The
// starting menu and the installed online game are static state shared between tests, so the
// destructor puts them back.
class OnlineScreensTest : public GameTest {
protected:
    ~OnlineScreensTest() override {
        FrontEndServices::WhichMenuToGoto = Menus::StartMenu;
        OnlineGame::Uninstall();
    }
    void OpenMenus() {
        FrontEndServices::WhichMenuToGoto = Menus::MainMenu;
        GameStart::BeginInMenus(Menus::MainMenu);
        Frames(2);
    }
};

TEST_F(OnlineScreensTest, TheAccountScreenShowsItsFormWithEveryFieldWired) {
    OpenMenus();
    GameStart::OpenMenu(Menus::SwapAccount);
    Frames(2);
    auto* swap = engine::FindObjectOfType<SwapAccount>();
    ASSERT_TRUE(swap) << "the account panel is built";
    EXPECT_TRUE(swap->NewUsername && swap->NewPassword && swap->ExistingUsername && swap->MessageText);
    EXPECT_TRUE(swap->AllButMessage->activeSelf());
    swap->NewUsername->SetText("annie");
    swap->NewPassword->SetText("correct horse");
    swap->SwapButtonPressed();
    EXPECT_FALSE(swap->AllButMessage->activeSelf()) << "the form hides while the login runs";
}

TEST_F(OnlineScreensTest, TheAccountScreenSaysTheServerIsBusyWhileTheLoginWaitsForIt) {
    // The factory fills this in when the online game creates its client, so it stays null until
    // then; the assertion below proves the factory ran. Installing comes before OpenMenus so that
    // the menus start with the fake.
    onlinetest::FakeBackend* backend = nullptr;
    OnlineGame::Install([&backend] {
        auto client = std::make_unique<onlinetest::FakeBackend>();
        backend = client.get();
        return client;
    });
    OpenMenus();
    GameStart::OpenMenu(Menus::SwapAccount);
    Frames(2);
    auto* swap = engine::FindObjectOfType<SwapAccount>();
    ASSERT_TRUE(swap && backend);
    swap->NewUsername->SetText("annie");
    swap->NewPassword->SetText("correct horse");
    swap->SwapButtonPressed();
    Frames(1);
    EXPECT_FALSE(swap->Message->activeSelf()) << "nothing to say while the login simply runs";
    // The screen notices the flag only when a frame runs, hence the single frame before each
    // check.
    backend->Busy = true;
    Frames(1);
    EXPECT_TRUE(swap->Message->activeSelf());
    EXPECT_EQ(swap->MessageText->text, "The server is busy. Trying again...");
    backend->Busy = false;
    backend->AnswerOk("login", {{"token", "t1"}});
    Frames(1);
    EXPECT_EQ(swap->MessageText->text, "Success!") << "the answer replaces the busy text";
}

TEST_F(OnlineScreensTest, TheNameScreenGoesBackToTheOptionsOneFrameAfterBack) {
    OpenMenus();
    GameStart::OpenMenu(Menus::ChangeName);
    Frames(2);
    auto* names = engine::FindObjectOfType<ChangeNamePW>();
    ASSERT_TRUE(names) << "the name panel is built";
    ASSERT_TRUE(names->Name);
    names->BackButtonPressed();
    // A second press before the menu has changed must do no harm: the fields stay hidden and the
    // panel still leads to the options.
    names->BackButtonPressed();
    EXPECT_FALSE(names->Fields->activeSelf());
    Frames(2);
    EXPECT_EQ(MenuSceneMan::GetCurrentMenu(), Menus::Options);
}

TEST_F(OnlineScreensTest, TheMenuSceneNewsBoxShowsTheNewsFetchedBefore) {
    NewsFeed::newsMessage = "Season two starts today";
    OpenMenus();
    const engine::GameObject* box = MenuSceneMan::Instance->News.get();
    ASSERT_TRUE(box);
    EXPECT_TRUE(box->activeSelf()) << "the main menu shows its news box";
    ASSERT_TRUE(box->GetComponent<NewsFeed>());
    EXPECT_EQ(box->GetComponent<engine::Text>()->text, "Season two starts today");
    // The message is static and would otherwise show up in later tests' menus.
    NewsFeed::newsMessage.reset();
}

}  // namespace
}  // namespace apptest
